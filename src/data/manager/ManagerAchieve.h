// The achievement table.
#pragma once

#include "data/template/AchieveStaticModel.h"

namespace vaq {

class ManagerAchieve {
public:
    static inline RecordTable<AchieveStaticModel> achieveModelTable;
    /// Type, then id.
    static inline Hashtable<int, RecordTable<AchieveStaticModel>> achieveTypeTable;

    static void init();
};

} // namespace vaq
