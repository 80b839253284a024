/*
 * Leads a fight from loading to its result, around the action loop of the base class. A wave goes
 * from the jump in, through a talk if the fight has a task, and the elements' comparison to the
 * actions; warEnd then chooses between the next wave, the next one of a replay and the result.
 * isExeRound_ is set while actions play and isAwaitingWave_ while a wave has been asked for or
 * must be asked for again, and together they decide what a touch on the field does. Each way out
 * goes through leave or onClose.
 */
#include "features/war/WarScene.h"

#include "core/Config.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/Service.h"
#include "core/web/WebService.h"
#include "features/war/field/AddBlood.h"
#include "features/war/field/FieldLayers.h"
#include "features/war/field/FiveElementSp.h"
#include "features/war/field/LoaderBarWar.h"
#include "features/war/field/VelocityBtn.h"
#include "features/war/model/WarModel.h"
#include "features/war/resources/SkillManager.h"
#include "ui/layout/SkinManager.h"
#include "ui/sound/GameSoundManager.h"
#include "ui/talk/TalkManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kJumpInPause = 1;
constexpr double kComparisonTime = 3;
constexpr double kJingleTime = 5.5;
// Seconds from the start of the cloud's crossing.
constexpr double kOldWaveGoes = 2.5;
constexpr double kNewWaveIsMade = 2.6;
constexpr double kNewWaveAppears = 4;
// These four must keep their order: the old units go at 2.5, the new ones are made at 2.6, jump in
// at 4 and fight at 6. Making them before the clearing would remove them with the old.
constexpr double kNewWaveStarts = 6;
} // namespace

void WarScene::showUI(const Ref<UI>& group)
{
    WarSceneBase::showUI(group);
    elements_ = make<FiveElementSp>();
    speedBar_ = make<VelocityBtn>(whileAlive(&WarScene::skipRund));
    touched.connect(this, &WarScene::clickb);
    // The signal comes for any request, so the name and the flag pick out the one this fight waits
    // for. Without it a lost request would leave the field standing still.
    IOManager::http->gaveUp.connect(this, [this](const std::string& method) {
        if (isAwaitingWave_ && method == "adv_startTask")
            offerRetry(getLang("war.noNextWave"));
    });
}

void WarScene::onResize(double width, double height)
{
    WarSceneBase::onResize(width, height);
    speedBar_->onResize(width, height);
}

void WarScene::show(const ViewData& data)
{
    onClose(); // a fight that was never left
    Global::skinManager->disposeAllSkin();
    // Its cover's page first: until it is in, the screen beneath goes on being drawn through the loading screen.
    LoaderBarWar::Instance()->prepareCover();
    Global::skinManager->preparePages(Screen::WarScene);
    // Must follow onClose, which resets fightData_.
    fightData_ = *data.record<FightViewData>();
    load(fightData_.fightData);
}

void WarScene::onClose()
{
    isExeRound_ = isAwaitingWave_ = false;
    speedBar_->setVisible(false);
    AddBlood::HiddenBtns();
    // Left for another screen (the exit box's jobs) with its result on show or on its way: that result's button
    // would answer a fight that is over, and stay up for good.
    if (fightData_.overView != Screen::None && Global::viewManager->isShown(fightData_.overView))
        Global::viewManager->removePopUp(fightData_.overView);
    // Only now, as the check above still needs overView.
    fightData_.reset();
    WarSceneBase::onClose();
}

void WarScene::stackLayers()
{
    WarSceneBase::stackLayers();
    addChild(elements_);
    addChild(speedBar_);
}

// Runs for the first wave and again for each fetched one. The speed bar stays off until startWar
// decides whether this fight may be skipped.
void WarScene::skinLoaderOK()
{
    speedBar_->initEnabled(false);
    elements_->initData(warD->dataW);
    WarSceneBase::skinLoaderOK();
}

void WarScene::playHerosJumInMapAll()
{
    jumpIn(warD->sound);
    if (Config::skipFight)
        showOKButton();
    after(kJumpInPause, &WarScene::startWar);
}

void WarScene::showOKButton()
{
    const auto button = warImage("fight", "3_0");
    addChild(button);
    // The handler holds a plain pointer: a counted one would make the button own itself through
    // its own handler and never be freed.
    onTouchEnd(button, this, [this, shown = button.get()] {
        skipRund();
        shown->removeFromParent();
    });
}

void WarScene::talk(int status, int wave, void (WarScene::*next)())
{
    TalkManager::startFightTalk(TalkStatusData(warD->taskTemplate, status, wave), duringFight(next));
}

void WarScene::startWar()
{
    // Only a campaign fight asks for the privilege; the other types can always be skipped.
    speedBar_->initEnabled(
        warD->warType != WarData::kCampaign || VelocityBtn::hasPrivilege(VelocityBtn::kSkipVipLevel));
    if (warD->taskTemplate == 0)
        call_startWar();
    else
        talk(TalkStatusData::FIGHT_STATUS_BEGIN, warD->CurrWarCount, &WarScene::call_startWar);
}

void WarScene::call_startWar()
{
    elements_->playAll();
    after(kComparisonTime, &WarScene::StartExeRound);
}

void WarScene::StartExeRound()
{
    isExeRound_ = true;
    playWarBeforeBuff();
}

// Only the end of a touch counts: it works the speed bar while actions play, and brings the retry
// box back while a wave is awaited.
void WarScene::clickb(TouchEvent& event)
{
    event.stopBubbling();
    if (event.ended() && isExeRound_)
        speedBar_->playAn();
    else if (event.ended() && isAwaitingWave_)
        offerRetry(getLang("war.noNextWave"));
}

// Sets the field to the record's final state, whatever the actions have shown so far. getEndHp
// answers 0 for a unit missing from the end lists, so such a unit is hidden like a dead one.
void WarScene::warEnd()
{
    isExeRound_ = false;
    speedBar_->initEnabled(false);
    for (const Ref<HeroMov>& actor : UnitList.values()) {
        const int hp = warD->getEndHp(actor->heroD->mapWzIndex_2);
        actor->SetBloodBar(hp);
        if (hp <= 0)
            actor->ShowHiddenUnit(false);
        else // a skip may leave a unit waiting for a counter-attack
            actor->SetAction_BackJump(WarModel::home(actor->wzIndex), {});
    }

    // The order matters. A lost fight ends even if its record names a further wave, and a replay
    // is tested before isNextWar because it takes its waves from memory, not from the server.
    if (warD->taskTemplate == 0 || !warD->isWin())
        call_warEnd();
    else if (warD->isRepeat)
        repeatNextWar();
    else if (warD->isNextWar())
        talk(TalkStatusData::FIGHT_STATUS_WAVE_BEFORE, warD->CurrWarCount + 1, &WarScene::showNextWarPrepare);
    else
        talk(TalkStatusData::FIGHT_STATUS_END, 0, &WarScene::call_warEnd);
}

std::string WarScene::describe(Flaw flaw, int number) const
{
    if (flaw == Flaw::NoCaster)
        return getLang("functions.war.views.WarScene_5");
    return getLang(flaw == Flaw::NoReceiver ? "functions.war.views.WarScene_4" : "functions.war.views.WarScene_6")
        + std::to_string(number);
}

void WarScene::showNextWarPrepare()
{
    AddBlood::showAddBloodReliveBtn(UnitList, *this, duringFight(&WarScene::nextWarStart));
    // Clears the right side for the icons of the coming enemies; the left side stays in view, as
    // it fights on.
    for (const Ref<HeroMov>& actor : UnitList.values()) {
        if (!WarModel::isLeft(actor->wzIndex))
            actor->ShowHiddenUnit(false);
    }
    WarUnitSp::Instance()->showEnemyIcon(warD->getNextWarHeroModel());
}

void WarScene::nextWarStart()
{
    // Set before the request, so that gaveUp and touches find it. The reply clears it, and
    // offerRetry sets it again if the reply holds no wave.
    isAwaitingWave_ = true;
    Service::Instance().adv_startTask(duringFight(&WarScene::call_nextWarStart), warD->taskTemplate);
}

void WarScene::call_nextWarStart(const std::string& reply)
{
    isAwaitingWave_ = false;
    std::string problem;
    if (warD->readNextWave(reply, "functions.war.views.WarScene_1", problem))
        SkillManager::loaderWarRes(*warD, duringFight(&WarScene::nextWarLoaderOK), true);
    else
        offerRetry(problem);
}

void WarScene::offerRetry(const std::string& problem)
{
    isAwaitingWave_ = true; // should another box replace this one, a tap on the field asks again
    // The first callback asks for the wave again, the second gives the fight up as lost.
    Global::viewManager->alert(problem + "\n" + getLang("war.retryWave"), true, duringFight(&WarScene::nextWarStart),
        duringFight([this] { leave(FightViewData::kLost); }));
}

void WarScene::nextWarLoaderOK()
{
    WarCloudView::playCloud(*this);
    after(kOldWaveGoes, [this] {
        WarUnitSp::Instance()->clearEnemyIcon();
        clearHeroMv();
    });
    after(kNewWaveIsMade, &WarScene::skinLoaderOK);
    after(kNewWaveAppears, &WarScene::nextWarheroShow);
    after(kNewWaveStarts, &WarScene::startWar);
}

void WarScene::nextWarheroShow()
{
    // The flag tells the left units, carried over from the wave before, from the new ones on the
    // right.
    for (const Ref<HeroMov>& actor : UnitList.values())
        actor->JumpInMap(WarModel::isLeft(actor->wzIndex));
}

// The stored waves need no request, so the units are swapped at once, without waiting for the
// cloud. It goes on at call_startWar, past the talk.
void WarScene::repeatNextWar()
{
    if (!warD->isRepeatNextWar())
        return call_warEnd();
    clearHeroMv();
    addUnits();
    WarCloudView::playCloud(*this);
    after(kNewWaveAppears, &WarScene::nextWarheroShow);
    after(kNewWaveStarts, &WarScene::call_startWar);
}

void WarScene::call_warEnd()
{
    // A tournament fight has no result pop-up here and is left at once.
    if (warD->warType == WarData::kTournament)
        return winLoseViewCall(WarData::kLeave);
    Global::soundManager->changeDown();
    delayedCall(kJingleTime, [] { Global::soundManager->changeUp(); });
    // Set before the pop-up opens, since its button answers through endFight, which calls this.
    warD->callFun_clearWar = duringFight(&WarScene::winLoseViewCall);
    Global::viewManager->addPopUp(fightData_.overView, warD);
}

// Leaving quietly skips the starter's callback and back screen. A replay goes back to the first
// wave in this same scene, and any other code leaves with the outcome of the last wave read.
void WarScene::winLoseViewCall(int type)
{
    if (type == WarData::kLeaveQuietly)
        return leave(nullptr);
    if (type != WarData::kReplay)
        return leave(warD->isWin() ? FightViewData::kWon : FightViewData::kLost);

    // The old units go before repeatWar replaces the models, and addUnits then builds from the new
    // ones.
    clearHeroMv();
    warD->repeatWar();
    addUnits();
    playHerosJumInMapAll();
    Global::viewManager->removePopUp(fightData_.overView);
}

void WarScene::leave(const char* result)
{
    // A copy, because closing the scene resets fightData_ while the callback and backView are
    // still needed below.
    const FightViewData fight = fightData_;
    ViewManager& views = *Global::viewManager;
    if (views.isShown(fight.overView))
        views.removePopUp(fight.overView);
    // First, so that what the starter opens finds the lobby's menu back in place, and may be another fight.
    removePopUp();
    if (result)
        call(fight.callback, std::string(result));
    if (result && fight.backView != Screen::None)
        views.show(fight.backView, result);
    Global::soundManager->playCommon();
}

} // namespace vaq
