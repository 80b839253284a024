/*
 * Plays a fixed fight in which each action is framed by two dialogues. The base class loads and
 * runs the fight and comes back through the hooks here, and warEnd hands control to the callback
 * that arrived with the fight.
 */
#include "features/war/WarSceneAI.h"

#include "core/Lang.h"
#include "data/handover/FightViewData.h"
#include "features/war/field/BloodBarWar.h"
#include "features/war/field/LoaderBarWar.h"
#include "features/war/field/SkillBanners.h"
#include "ui/talk/TalkManager.h"

namespace vaq {

void WarSceneAI::show(const ViewData& data)
{
    onClose();
    const auto fight = data.record<FightViewData>();
    AIWarCall_ = fight->AIWarCall;
    load(fight->fightData);
}

void WarSceneAI::onClose()
{
    // Tested before the base call, which resets warD. A second close thus leaves the shared bars,
    // loading screen and banner alone.
    if (!warD)
        return;
    WarSceneBase::onClose();
    WarbloodBarSp::Dispose();
    LoaderBarWar::Dispose();
    fontFootWall::Dispose();
}

void WarSceneAI::playHerosJumInMapAll()
{
    jumpIn(WarData::kBossMusic);
    ExeRound();
}

void WarSceneAI::beforeAction(const RoundM& action, const Callback& goOn)
{
    TalkManager::startFightTalk(TalkStatusData(action.round, TalkStatusData::ACTION_STATUS_BEGIN), goOn);
}

void WarSceneAI::afterAction(const RoundM& action, const Callback& goOn)
{
    TalkManager::startFightTalk(TalkStatusData(action.round, TalkStatusData::ACTION_STATUS_END), goOn);
}

void WarSceneAI::warEnd()
{
    // The local reference keeps the record usable even when closing resets warD.
    const Ref<WarData> played = warD;
    removePopUp();
    played->clear();
    // The member is emptied before the call, so a callback that shows another fight here does not
    // lose the new one's callback.
    call(std::exchange(AIWarCall_, {}));
}

std::string WarSceneAI::describe(Flaw flaw, int number) const
{
    if (flaw == Flaw::NoTargetActor)
        return getLang("functions.war.views.WarSceneAI_2") + std::to_string(number);
    return getLang(flaw == Flaw::NoCaster ? "functions.war.views.WarSceneAI_1" : "functions.war.views.WarSceneAI_0");
}

} // namespace vaq
