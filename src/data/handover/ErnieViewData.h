// Runs the lottery wheel, and brings its outcome back to the screen that opened it.
#pragma once

#include "base/Ref.h"
#include "core/Screen.h"

#include <cstdint>
#include <string>

namespace vaq {

struct AdvUnlockData;

struct ErnieViewData : Object {
    /// The values of `type`.
    static constexpr int kCampaign = 1;
    static constexpr int kDiceBoard = 2;

    int type = 0;
    std::string got; ///< the prize just won, as a reward text
    int lotcount = 0; ///< 0 before the first draw
    int cost = 0; ///< the gold price of the next draw
    int paid = 0; ///< the price that was on show for the draw just made
    int64_t cashWithPrice = 0; ///< the player's gold as that draw left it, with its price still in
    int canchoose = 0; ///< 1: the player picks the prize
    int isend = 0;
    int inType = 0; ///< 1: back from the prize box, so the wheel keeps its items
    /// Shown with this record when the player leaves.
    Screen backView = Screen::None;
    Ref<AdvUnlockData> unlockData;
    bool isDeployTask = false;

    /// A new record on every call.
    static Ref<ErnieViewData> getInstance() { return make<ErnieViewData>(); }
};

} // namespace vaq
