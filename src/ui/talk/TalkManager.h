// Plays the dialogue that belongs to a moment of the game, then calls back: at once when there is none.
#pragma once

#include "data/template/TalkTemplates.h"

namespace vaq {

class TalkManager {
public:
    static void startCommonTalk(const TalkStatusData& moment, Callback callBack = {});
    /// For battles: the soft guide's hint comes before a fight's opening talk, and a silent moment closes the box.
    static void startFightTalk(const TalkStatusData& moment, Callback callBack);
};

} // namespace vaq
