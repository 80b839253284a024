/*
 * Looks up the dialogue for a moment and hands its lines, with the callback, to TalkScene.
 */
#include "ui/talk/TalkManager.h"

#include "data/manager/ManagerTalk.h"
#include "ui/guide/HelpManager.h"
#include "ui/talk/TalkScene.h"

namespace vaq {

void TalkManager::startCommonTalk(const TalkStatusData& moment, Callback callBack)
{
    if (const auto trigger = ManagerTalk::getTriggerTemplate(moment.key()))
        TalkScene::setTalkList(trigger->talkList(), std::move(callBack));
    else
        call(callBack);
}

void TalkManager::startFightTalk(const TalkStatusData& moment, Callback callBack)
{
    // Holds copies, so it does not depend on the caller's objects if the guide runs it later.
    const auto talk = [moment, callBack] {
        // Without a trigger, startCommonTalk() only calls back and would leave an earlier
        // dialogue's box open.
        if (!ManagerTalk::getTriggerTemplate(moment.key()))
            TalkScene::clear();
        startCommonTalk(moment, callBack);
    };
    if (moment.isFightBegin())
        HelpManager::instance().gotoAndBack(HelpManager::kFightTalkStep, talk);
    else
        talk();
}

} // namespace vaq
