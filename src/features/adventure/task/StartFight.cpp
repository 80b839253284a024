// The start of a campaign battle, which the task fight screen and a new player's first fight share.
#include "features/adventure/task/AdventureTaskFight.h"

#include "core/Config.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/handover/FightViewData.h"
#include "data/player/Player.h"
#include "features/adventure/AdventureView.h"
#include "features/quickBuy/FightCountManager.h"
#include "features/war/WarData.h"

namespace vaq {
namespace {
// Key of the reply part from which onStarted takes the player's current sp.
constexpr int kMeters = 202;
constexpr int kTaskNotOpen = 712;

// Plays the fight without the battle scene and goes straight to the result. Closing the result
// removes its pop-up, and only the kLeave code also opens the adventure scene, telling it whether
// the fight was won.
void skipToResult(const Ref<WarData>& battle)
{
    // The battle stores this callback, so a strong reference in it would make the battle keep
    // itself alive. The outcome is read before the pop-up goes, while the battle is at hand.
    battle->callFun_clearWar = [watched = Weak<WarData>(battle)](int code) {
        const bool isWin = watched.lock()->isWin();
        Global::viewManager->removePopUp(Screen::WinView);
        if (code == WarData::kLeave)
            Global::viewManager->show(Screen::AdventureScene, isWin ? FightViewData::kWon : FightViewData::kLost);
    };
    // The strong reference here keeps the battle alive until the result screen has been given it.
    battle->EllipsisWar(true, [battle] { Global::viewManager->addPopUp(Screen::WinView, battle); });
}

void play(const Value& report, int taskId)
{
    const auto battle = make<WarData>();
    battle->initWarData(report, WarData::kCampaign);
    battle->taskTemplate = taskId;
    const auto handOver = Global::viewManager->fighViewData();
    handOver->fightData = battle;
    handOver->overView = Screen::WinView;
    handOver->backView = Screen::Adventure;
    handOver->fightNeedHeros = AdventureTaskFight::fightNeedHeros;

    // Reading the flag also resets it, so a fast fight holds for one battle and the next opens the
    // war scene unless it is set again.
    if (std::exchange(AdventureTaskFight::isFastFight, false))
        skipToResult(battle);
    else
        Global::viewManager->addPopUp(Screen::WarScene, handOver);
    Config::controller->onMissionBegin(AdventureView::getMissionId());
}

// A first fight that does not start would leave a new player with no screen at all.
void leaveFirstFight()
{
    if (Global::isInit == Global::kBeforeFirstFight)
        Global::viewManager->show(Screen::Adventure);
}

// A refusal is looked for first, and sp and the report are read only when there is none. The two
// are tested separately, since a reply may hold one without the other.
void onStarted(const std::string& text, int taskId)
{
    const MsgTable reply = Parser::parseMsg(text);
    if (reply.containsKey(kTaskNotOpen)) {
        Global::viewManager->floatTip(getLang("functions.adventure.AdventurekFight_6"));
    } else if (reply.containsKey(WarData::kNotEnoughStamina)) {
        FightCountManager::Instance().notEnoughSp();
    } else {
        if (reply.containsKey(kMeters))
            Global::player->sp = reply.at(kMeters)["sp"].toInt();
        if (reply.containsKey(WarData::kFightReport))
            play(reply.at(WarData::kFightReport)["fightreport"], taskId);
        IncomeManager::popIncome(); // the result shows the record's own reward; no later screen may take this one
    }
    // Covers both refusals as well as a reply that simply has no report.
    if (!reply.containsKey(WarData::kFightReport))
        leaveFirstFight();
}
} // namespace

// Needs AdventureView::currentTaskTemplate to be set; without it nothing is sent.
void AdventureTaskFight::startFight()
{
    if (!AdventureView::currentTaskTemplate) {
        IOManager::addLog("AdventureTaskFight: the task table lacks the task to fight");
        return leaveFirstFight();
    }
    // The id is copied now, so the battle keeps the task it was asked for even if another is
    // chosen before the reply.
    const int taskId = AdventureView::currentTaskTemplate->id;
    Service::Instance().adv_startTask([taskId](const std::string& text) { onStarted(text, taskId); }, taskId);
}

} // namespace vaq
