// One ki, handed to the feeding and level-up pop-ups.
#pragma once

#include "base/Ref.h"

#include <cstdint>

namespace vaq {

struct HeroData;

struct StrengthData : Object {
    int64_t tid = 0;
    int kiId = 0;
    int idx = -1; ///< the hero's hole; -1 in the bag
    Ref<HeroData> heroData; ///< null in the bag
    int exp = 0;
    /// Redraws the screen that opened the pop-up, when the player goes back to it.
    Callback onBack;
};

} // namespace vaq
