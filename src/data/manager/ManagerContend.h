// The tournament's rewards, as loose rows by their `sortId`.
#pragma once

#include "core/Hashtable.h"

#include <map>

namespace vaq {

class ManagerContend {
public:
    /// In ascending order.
    static inline std::map<int, Value> RewardTable;
    /// In the order of the file.
    static inline Hashtable<int, Value> battleRewardTable;

    static void init();
};

} // namespace vaq
