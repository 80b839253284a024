// The opening buffs of the record read last, in turns: each turn holds one skill of every caster that has one left.
#pragma once

#include "base/Value.h"

#include <deque>

namespace vaq {

struct BuffPlay {
    int master = 0; ///< the caster's screen slot
    int skillId = 0;
    Value target; ///< a list of `idx` and `buffs`
};

struct BuffBeforeWar {
    /// The scene takes the turns from the front.
    static inline std::deque<std::vector<BuffPlay>> buffRoundArr;
    static inline std::vector<int> needSkillIdArr;

    static void initData(const Value& openning);
};

} // namespace vaq
