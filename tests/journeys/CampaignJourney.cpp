// The main road: rounds, tasks, fights, deployments and the lottery wheel.
#include "data/handover/ErnieViewData.h"
#include "data/manager/ManagerAdventure.h"
#include "data/player/Player.h"
#include "features/adventure/AdventureView.h"
#include "features/adventure/scene/AdvSceneMap.h"
#include "features/adventure/scene/AdventureScene.h"
#include "features/adventure/task/AdventureTaskFight.h"
#include "features/adventure/task/BuySpiritWindow.h"
#include "features/lobby/MenuBar.h"
#include "server/campaign/Campaign.h"
#include "server/campaign/Lottery.h"
#include "server/model/Heroes.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Spectator.h"
#include "ui/cells/HeroItem.h"
#include "ui/guide/HardGuideManager.h"

#include <limits>

namespace vaq::test {
namespace {
using namespace testing;
using server::Call;
using server::Campaign;
using server::Currency;
using server::Heroes;
using server::Role;

// In this file, gifts and line-ups name a hero by its table id; requests carry the same id as
// text.
constexpr int kLing = 600001;
constexpr int kSmith = 600000;

/// Puts the player into the round of these tasks, with them done.
void finishTasks(Call& call, std::initializer_list<int> taskIds)
{
    // Enters and ends each task in the order given, so the last id decides which round is entered
    // last. Each round and difficulty comes from the task's own row, and callers pass nothing but
    // ids.
    for (const int taskId : taskIds) {
        const Value& task = call.tables.row("adventure_task", taskId);
        Campaign(call).enter(task["roundId"].toInt(), task["diffiLev"].toInt());
        Campaign(call).endTask(task);
    }
}

// Needs a round already under way, which finishTasks sets up: the button then leads straight to
// the scene. A player without one lands on AdventureRound instead, and this wait would fail.
void openScene(GameDriver& game)
{
    game.tap(MenuBar::adventure);
    game.waitForScreen(Screen::AdventureScene);
}

// Also reads through the talk that the task opens with, so the caller's next tap reaches the
// task's own window.
void openTask(GameDriver& game, int taskId)
{
    game.tap("task_" + std::to_string(taskId));
    readTalk(game);
}

// The names stand in slot order and an open slot gives an empty string, so comparing two results
// shows a hero moving from one slot to another.
std::vector<std::string> ownNames(GameDriver& game)
{
    std::vector<std::string> names;
    for (const Ref<Node>& cell : game.node<Sprite>("AdventureTaskFight/own")->children())
        names.push_back(cell.as<HeroItem>()->textName());
    return names;
}

// The button is found by its text, which differs between the first spin and a further one. The box
// is closed only after the animation has gone, and the wheel itself stays open for the caller to
// leave.
void spinWheel(GameDriver& game, std::string_view button)
{
    game.tapText(button);
    game.waitForScreen(Screen::ErnieBox);
    game.waitUntilGone(Screen::ErnieAnimation);
    game.tap("ErnieBox/child_6");
}

// Reads the server's own figure, for comparison with Global::player->cash, which is what the
// client believes.
int64_t goldOnServer(GameDriver& game)
{
    int64_t gold = 0;
    game.onServer([&](Call& call) { gold = Role(call).amount(Currency::Cash); });
    return gold;
}

TEST(CampaignJourney, ANewPlayerGoesFromNamingThroughTheComicToTheSecondHero)
{
    GameDriver game;
    game.tap("SelectZoneControl/child_1/ToggleTextButton");
    game.tap("child_qj");
    game.waitForScreen(Screen::LoginView);
    game.fill(game.node("login/name"), "newcomer");
    game.fill(game.node("login/password"), kPassword);
    game.tap("login/btn_login");
    game.tap("SelectRoleView/child_1");
    game.waitForScreen(Screen::NamingBox);
    game.fill(game.node("NamingBox/StageTextInput"), "เมฆน้อย");
    game.tap("NamingBox/child_7");

    // The comic and its prologue go on at any tap.
    for (int taps = 0; game.sent("adv_startTask") == 0; ++taps) {
        // Bounds the loop: if the first fight is never requested, the test fails with a dump of
        // the screen instead of tapping for ever.
        ASSERT_LT(taps, 400) << game.dump();
        game.tapAt({384, 400});
    }
    // The prologue leads into the first task without the client asking to start a round.
    EXPECT_EQ(game.sent("adv_startRound"), 0);
    watchBattle(game);
    expectBalanceHeld(game); // the win's coins, before the refresh that leaving brings
    leaveResult(game);
    game.waitForScreen(Screen::AdventureScene);
    EXPECT_THAT(readTalk(game), HasSubstr("เมฆน้อย"));
    EXPECT_TRUE(game.sees("20%"));
    EXPECT_EQ(Global::isInit, Global::kPlaying);

    game.tap("task_900002");
    EXPECT_THAT(readTalk(game), HasSubstr("เถี่ยหนิว"));
    game.tap("btn_help");
    game.tap("AttackHelpWindow");
    game.tap("btn_fast");
    // The fast fight is turned down for a player this new, so the same task is then fought in
    // full.
    game.waitFor("VIP 3 ขึ้นไปถึงใช้ได้");
    game.tap("btn_fight");
    watchBattle(game);
    // The level-up box has to be up before the result is left; the level of 2 is checked further
    // down.
    game.waitForScreen(Screen::RoleLvUpBox);
    leaveResult(game);
    game.waitForScreen(Screen::TalkView);
    EXPECT_THAT(readTalk(game), HasSubstr("เข้าร่วมกับท่านแล้ว"));
    EXPECT_EQ(Global::player->level, 2);
    game.waitFor(getLang("manager.ViewUnlockManager_12"));
    EXPECT_EQ(HardGuideManager::currentStepID(), 1001);
}

TEST(CampaignJourney, TheLineUpIsFilledChangedAndSentToPractise)
{
    GameDriver game;
    game.enterAs("pupil", [](Call& call) {
        finishTasks(call, {900001, 900002});
        Heroes heroes(call);
        heroes.add(kSmith);
        // The experience goes to a local Hero, so save has to follow addExp to put the change back
        // among the player's heroes.
        server::Hero ling = heroes.get(kLing);
        ling.addExp(call.tables, 1000);
        heroes.save(ling);
    });
    openScene(game);
    openTask(game, 900003);
    game.waitForScreen(Screen::HardGuideView);
    game.tap("btn_fill");
    EXPECT_FALSE(Global::isHardGuiding);
    const std::vector<std::string> filled = ownNames(game);
    // The order of the filled slots is left open here, but the loop below relies on it: its
    // expected line-up needs the smith third and the open slot last.
    ASSERT_THAT(filled, UnorderedElementsAre("pupil", "หลิงเอ๋อ", "เถี่ยหนิว", ""));

    // Into the open slot, then back: first refused, then accepted.
    for (const bool isRefused : {true, false}) {
        // The prepared refusal serves the first pass only; the second pass makes the same taps and
        // is answered by the server.
        if (isRefused)
            game.wire.replyOnce("champion_toggleActive", R"({"msg":3})");
        game.tap("own/FightHeroGrid", 3);
        game.tap("HeroSelectView/SelectItem", 2);
        game.tap("HeroSelectView/child_8");
        game.waitForScreen(Screen::AdventureTaskFight);
        // The grid is picked by an index from zero and the request counts slots from one, so grid
        // 3 is sent as slot "4".
        EXPECT_THAT(game.lastArguments("champion_toggleActive"), ElementsAre("600000", "4"));
        // A refusal must leave the line-up as it was. Once accepted, {a, b, smith, ""} becomes {a,
        // b, "", smith}: the hero moves and is not shown twice.
        EXPECT_EQ(ownNames(game), isRefused ? filled : (std::vector<std::string>{filled[0], filled[1], "", filled[2]}));
    }

    game.tap("btn_fight");
    game.waitFor("00:05:00");
    game.tap("btn_practice");
    game.waitFor(getLang("functions.adventure.PracticeBox_2") + "1/1");
    EXPECT_FALSE(game.node<ToggleButton>("PracticeBox/ToggleTextButton")->enabled()) << "nobody is left to send";
    expectBalanceHeld(game); // the practice's price
    game.tap("PracticeBox/btn_back");
    // The hero sent to practise has left the line-up.
    EXPECT_THAT(ownNames(game), Not(Contains("หลิงเอ๋อ")));
}

TEST(CampaignJourney, AHeroIsStationedWithdrawnStationedAndCollected)
{
    GameDriver game;
    game.enterAs(kVeteran, [](Call& call) { finishTasks(call, {900011, 900012}); });
    openScene(game);
    openTask(game, 900014);
    game.tap("btn_ok");
    game.waitFor(getLang("functions.adventure.AdventurekDeploy_16"));
    game.tap("DeployHeroGrid");
    game.tap("btn_ok");
    game.confirm(getLang("functions.adventure.AdventurekDeploy_3"));

    openTask(game, 900014);
    // The first withdrawal gets this prepared answer and the second gets the server's, so the loop
    // expects two different texts in this order. Only after the second is the hero free to be
    // stationed again.
    game.wire.replyOnce("adv_giveupTask", R"({"msg":708})");
    for (const char* answer : {"functions.adventure.AdventurekDeploy_0", "functions.adventure.AdventurekDeploy_1"}) {
        game.tap("btn_withdraw");
        game.confirm();
        game.waitFor(getLang(answer));
    }
    game.tap("DeployHeroGrid");
    game.tap("btn_ok");
    game.confirm();

    // One minute passes, in milliseconds, after which the task can be collected.
    game.skip(60'000);
    openTask(game, 900014);
    // Coming back from the task's window shows the finished mark on its icon; the next tap on the
    // task then collects instead of opening the window.
    game.tap("AdventureTaskDeploy/btn_back");
    game.waitFor(getLang("functions.adventure.e.k.DeploykIcon_1"));
    game.tap("task_900014");
    game.waitFor(getLang("functions.adventure.scene.AdvSceneMap_0") + "480");
    EXPECT_FALSE(game.sees("ออก")) << "the free spin comes first";
    spinWheel(game, "หมุนเลย!");
    game.tapText("ออก");
    game.waitFor("55%");
    // Checked on the server: collecting has to release the stationed hero, or he would stay busy
    // and be of no use elsewhere.
    game.onServer([](Call& call) { EXPECT_TRUE(std::ranges::none_of(Heroes(call).all(), &server::Hero::isBusy)); });
}

TEST(CampaignJourney, ABossByFastFightFinishesTheChapterAndOpensTheNext)
{
    GameDriver game;
    game.enterAs("pupil", [](Call& call) {
        Role(call).addExp(30'000);
        Role(call).recharge(5000);
        for (const int roundId : {801001, 801002, 801003})
            Campaign(call).recordPass(roundId, 1, 85);
        finishTasks(call, {900031, 900032, 900033, 900034});
    });
    openScene(game);
    // The finish button must be missing while the boss stands, so that finding it later proves
    // that the boss's fall brought it.
    EXPECT_FALSE(game.find("btn_finish"));
    openTask(game, 900036);
    game.tap("btn_fast");
    game.waitForScreen(Screen::WinView);
    EXPECT_EQ(game.sent("adv_startTask"), 3) << "one request for each wave";
    leaveResult(game);
    game.tap("btn_finish");
    game.confirm("100%");

    spinWheel(game, "หมุนเลย!");
    game.advance(4000);
    // A reply whose prize "x" matches no place on the wheel. The client has nowhere to stop, so it
    // must not start turning or open the prize box.
    game.wire.replyOnce("lottery_getPrize", R"({"msg":1402,"got":"x","lotcount":1,"nextCost":10})");
    game.tapText("หมุนอีกครั้ง");
    game.advance(4000);
    EXPECT_FALSE(game.isOn(Screen::ErnieBox)) << "a prize that is not on the wheel starts no run";
    // Read after the failed spin, so that the difference below belongs to the next spin alone.
    const int64_t goldShown = Global::player->cash;
    spinWheel(game, "หมุนอีกครั้ง");
    // The reply to a spin also carries the cost of the one after it. The client has to take off
    // the 10 it was told before, not the figure that has just come.
    EXPECT_EQ(Global::player->cash, goldShown - 10) << "the price of this spin, not of the next";
    game.tapText("ออก");

    game.confirm(getLang("functions.adventure.AdventureView_2"));
    game.confirm(
        "บึงอสรพิษ" + getLang("data.adventure.AdvUnlockData_5") + "\n\n" + getLang("data.adventure.AdvUnlockData_2"));
    EXPECT_THAT(readTalk(game), HasSubstr("ไว้ชีวิตด้วย"));
    EXPECT_TRUE(game.sees("ท่าเรือหมอก"));
    // The second difficulty answers with a message and is not selected: the round is then entered
    // with "1" as its difficulty.
    game.tap("mc_hard_2");
    game.waitFor(getLang("functions.adventure.round.AdvRoundBody_0"));
    game.tap("btn_enter");
    EXPECT_THAT(game.lastArguments("adv_startRound"), ElementsAre("802001", "1"));
    EXPECT_THAT(readTalk(game), HasSubstr("แม่น้ำสายนี้ปิดแล้ว"));
    EXPECT_TRUE(game.find("btn_reset")) << "a later round has opened the reset";
}

TEST(CampaignJourney, ALossNoStaminaTheRefillAndAReset)
{
    GameDriver game;
    game.enterAs("pupil", [](Call& call) {
        // Passing every round in the table at the first difficulty opens the road as far as the
        // late round that this test plays.
        for (const Value& round : call.tables.rows("adventure_round"))
            Campaign(call).recordPass(round["id"].toInt(), 1, 85);
        finishTasks(call, {900141});
        Role role(call);
        role.unlockFeature(100);
        // Pays away all but 4 stamina. The fight takes 3, which leaves the 1/60 seen after the
        // loss, too little for a second fight.
        role.pay(server::Meter::Stamina, role.amount(server::Meter::Stamina) - 4, 0);
    });
    openScene(game);
    openTask(game, 900142);
    game.tap("btn_fight");
    watchBattle(game);
    leaveResult(game);
    game.waitFor("1/60");
    // A loss costs stamina but moves the progress no further.
    EXPECT_TRUE(game.sees("20%"));

    openTask(game, 900142);
    game.tap("btn_fight");
    // With 1 stamina left the fight does not start; the client offers a refill instead, which
    // fills the bar to 60 and is paid in gold.
    game.confirm();
    game.settle();
    game.tap("Alert/child_1");
    EXPECT_EQ(Global::player->sp, 60);
    EXPECT_EQ(goldOnServer(game), 50);

    game.tap("AdventureTaskFight/btn_back");
    game.tap("btn_reset");
    game.confirm(getLang("functions.adventure.scene.AdvSceneBG_5"));
    // The reset takes the round back to its first task: 900141 can be played again and 900142 is
    // no longer on the map.
    game.waitUntil([&] { return game.find("task_900141") && !game.find("task_900142"); });
}

TEST(CampaignJourney, ARunSurvivesARestartOfClientAndServer)
{
    // Both runs use this folder, so what the second one finds can only have come through what was
    // saved there. It must outlive them both.
    const ScratchFolder folder;
    playRun({.folder = folder.path()}, [](GameDriver& game) {
        game.enterAs();
        game.tap(MenuBar::adventure);
        game.swipe(game.node("AdventureRound/txt_title"), -200, 0);
        game.tap("btn_enter");
        openTask(game, 900071);
        game.tap("btn_fast");
        leaveResult(game);
        // The progress has to show before the run ends; otherwise the restart could come before
        // the task was counted.
        game.waitFor("20%");
    });
    playRun({.folder = folder.path()}, [](GameDriver& game) {
        game.enterAs();
        // Goes straight to the scene, with no round chosen, because the saved run is still under
        // way.
        openScene(game);
        EXPECT_TRUE(game.sees("วังนางพญางู") && game.sees("20%"));
        EXPECT_TRUE(game.find("task_900072") && !game.find("task_900071"));
    });
}

TEST(CampaignJourney, ARunOfAChapterAtTheBoundsMovesToTheNearestOpenedOne)
{
    using Int = std::numeric_limits<int>;
    GameDriver game;
    game.enterAs();
    game.tap(MenuBar::adventure);
    game.waitForScreen(Screen::AdventureRound);
    const int opened = ManagerAdventure::playerAdvChapter.size();
    // With a single opened chapter the first and the last would be the same, and the cases could
    // not tell the two ends apart.
    ASSERT_GT(opened, 1);
    const auto titleOf = [](int chapterId) { return ManagerAdventure::getAdventureChapter(chapterId)->name; };

    struct Case {
        int chapterId;
        double swipe; // to the left for the next chapter, to the right for the one before
        int shown;
    };
    // A step from either bound must neither overflow nor leave the opened chapters. One back from
    // the smallest int and one on from the largest have no int to hold them, yet must show chapter
    // 1 and the last opened one. One on from the smallest shows 1 too, not 2, as the step is taken
    // from the id itself and then brought into range.
    for (const Case& each :
        {Case{Int::min(), 200, 1}, {Int::min(), -200, 1}, {Int::max(), -200, opened}, {Int::max(), 200, opened}}) {
        SCOPED_TRACE(each.chapterId);
        // Only the chapter id is out of range; the round is a real one, so the scene can open and
        // be left again. The doubled braces are how fmt writes literal ones.
        game.wire.replyOnce("adv_startRound",
            fmt::format(R"({{"msg":704,"chapterid":{},"roundid":801001,"diffi":1,"progress":0}})", each.chapterId));
        game.tap("btn_enter");
        game.waitForScreen(Screen::AdventureScene);
        readTalk(game);
        game.tap("AdvSceneBG/btn_back");
        game.waitForScreen(Screen::AdventureRound);
        game.swipe(game.node("AdventureRound/txt_title"), each.swipe, 0);
        game.waitFor(titleOf(each.shown));
    }
}

TEST(CampaignJourney, AFailedFirstSpinLeavesAWayOut)
{
    GameDriver game;
    game.enterAs(kVeteran, [](Call& call) { offerLottery(call, server::LotteryType::Campaign); });
    for (const char* refusal : {R"({"msg":1403})", R"({"msg":1499})"}) {
        // The wheel reads its type and the screen to return to from this shared object, so both
        // are set before the screen is shown.
        const auto lottery = ErnieViewData::getInstance();
        lottery->type = ErnieViewData::kCampaign;
        lottery->backView = Screen::HomeView;
        game.show(Screen::ErnieView, lottery);
        game.wire.replyOnce("lottery_getPrize", refusal);
        game.tapText("หมุนเลย!");
        // Not every refusal raises an alert. One that does must name code 1499, and it has to be
        // closed before the way out can be tapped.
        if (game.find("Alert"))
            game.confirm("1499");
        game.tapText("ออก");
        game.waitForScreen(Screen::HomeView);
    }
    // One request for each refusal: the client does not try again by itself.
    EXPECT_EQ(game.sent("lottery_getPrize"), 2);
}

TEST(CampaignJourney, TheScreensThatNothingOpensWork)
{
    GameDriver game;
    game.enterAs("pupil", [](Call& call) {
        for (const int roundId : {801001, 801002})
            Campaign(call).recordPass(roundId, 1, 85);
        finishTasks(call, {900021});
        Role(call).pay(server::Meter::Stamina, 30, 0);
    });
    openScene(game);
    bool wentOn = false;
    // Called directly on the map, since no tap leads here. The callback must run once the hero has
    // been chosen, which wentOn records.
    viewOf<AdventureScene>(Screen::AdventureScene)->map()->checkThirdJoinHero([&] { wentOn = true; });
    game.tap("HeroSelector/child_3");
    game.tap("HeroSelector/btn_ok");
    game.waitFor(getLang("functions.adventure.e.hero.HeroSelector_2"));
    EXPECT_THAT(game.lastArguments("adv_chooseChamp"), ElementsAre("900026", "600006"));
    EXPECT_TRUE(wentOn);

    openTask(game, 900022);
    // The window is shared by the fight screens and is opened here by hand, over a task that is
    // already open.
    AdventureTaskFight::buySpiritWindow->show({});
    game.tap("btn_10");
    game.waitFor(getLang("functions.adventure.e.BuySpiritWindow_1") + "40");
    // Client and server must have taken the same price for the purchase.
    EXPECT_EQ(Global::player->cash, goldOnServer(game));

    AdventureView::gotoView(AdventureView::VIEW_CHAPTER);
    game.waitFor("42%");
    game.tapText("บึงอสรพิษ");
    game.tap("btn_enter");
    game.waitForScreen(Screen::AdventureRound);
    EXPECT_TRUE(game.sees("คุกไม้ไผ่"));
}

} // namespace
} // namespace vaq::test
