// Starts the playback of a battle and says where the player goes afterwards.
#pragma once

#include "base/Ref.h"
#include "core/Screen.h"

#include <string>
#include <vector>

namespace vaq {

class WarData;
struct HeroData;

struct FightViewData : Object {
    /// What `callback` and `backView` receive when the player leaves.
    static constexpr const char* kWon = "1,true";
    static constexpr const char* kLost = "1,false";

    Ref<WarData> fightData;
    /// The result pop-up.
    Screen overView = Screen::None;
    Screen backView = Screen::None;
    /// Runs before `backView` is shown.
    std::function<void(const std::string&)> callback;
    std::vector<Ref<HeroData>> fightNeedHeros;
    /// Ends the scripted battle of the opening comic.
    Callback AIWarCall;

    /// Keeps only `AIWarCall`.
    void reset()
    {
        fightData = nullptr;
        overView = backView = Screen::None;
        callback = nullptr;
        fightNeedHeros.clear();
    }
};

} // namespace vaq
