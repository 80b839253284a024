// Requests that the player gives up on the retry panel, where the screen before has gone and the reply was to put up
// the next one: the player is left on a screen from which the game goes on.
#include "base/Durations.h"
#include "core/Config.h"
#include "core/IOManager.h"
#include "core/Service.h"
#include "core/web/WebService.h"
#include "display/TextField.h"
#include "features/lobby/MenuBar.h"
#include "platform/Loop.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Spectator.h"

namespace vaq::test {
namespace {
constexpr int kFirstTask = 900001;
constexpr int kSecondTask = 900002;

enum class Failure { Dropped, ReplyLost, Stalled, Refused, RefusedByTheGame };

struct Case {
    const char* name;
    Failure failure;
};

constexpr Case kFailures[] = {{"dropped", Failure::Dropped}, {"reply lost", Failure::ReplyLost},
    {"stalled until it timed out", Failure::Stalled}, {"refused by the server", Failure::Refused},
    {"refused by the game", Failure::RefusedByTheGame}};

void fail(ScriptedServer& wire, const std::string& method, Failure failure)
{
    switch (failure) {
    case Failure::Dropped: wire.dropOnce(method); break;
    case Failure::ReplyLost: wire.loseReplyOnce(method); break;
    case Failure::Stalled: wire.stallOnce(method); break;
    case Failure::Refused: wire.replyOnce(method, "", 503); break;
    case Failure::RefusedByTheGame: wire.replyOnce(method, R"({"msg":712})"); break;
    }
}

/// Cancels the retry panel; a refusal by the game opens none.
void giveUp(GameDriver& game, Failure failure)
{
    if (failure == Failure::RefusedByTheGame)
        return game.settle();
    game.waitForScreen(Screen::RetryPanel);
    game.tapText("ยกเลิก");
    game.waitUntilGone(Screen::RetryPanel);
}

TEST(GiveUpJourney, AFirstFightWhoseStartIsGivenUpLeavesTheNewcomerOnTheCampaignToFightItFromThere)
{
    for (const Case& each : kFailures) {
        SCOPED_TRACE(each.name);
        playRun({}, [&](GameDriver& game) {
            WirePlayer(game.world(), "pupil").edit([](server::Call& call) {
                server::Role role(call);
                role.setIdentity("pupil", "boy_1.png");
                role.reachInitState(server::Role::kBeforeFirstFight);
            });
            Config::skipFightDemo = true;
            fail(game.wire, "adv_startTask", each.failure);
            game.setAccount("pupil");
            game.logIn();
            giveUp(game, each.failure);

            // A lost reply had the server fight the first task already: the round is entered, the next task is on
            // offer.
            const bool wasFought = each.failure == Failure::ReplyLost;
            game.waitUntil(
                [&] { return game.isOn(Screen::AdventureRound) || game.isOn(Screen::AdventureScene); }, "the campaign");
            if (!wasFought)
                game.tap("AdventureRound/btn_enter");
            game.waitForScreen(Screen::AdventureScene);
            game.tap("task_" + std::to_string(wasFought ? kSecondTask : kFirstTask));
            readTalk(game);
            game.waitForScreen(Screen::AdventureTaskFight);
            game.tap("btn_fight");
            game.waitForScreen(Screen::WarScene);
            EXPECT_EQ(game.sent("adv_startTask"), 2);
        });
    }
}

// A screen that asked and is still on show keeps the give-up as it is: no other screen comes, and the call never runs.
TEST(GiveUpJourney, AGiveUpLeavesAScreenThatIsStillOnShowAndOnlyAnEmptyStageGetsTheHome)
{
    GameDriver game;
    game.enterAs();
    game.show(Screen::BagView);
    bool isAnswered = false;
    const auto askAndGiveUp = [&] {
        game.wire.dropOnce("prop_getAll");
        Service::Instance().prop_getAll([&](const std::string&) { isAnswered = true; });
        giveUp(game, Failure::Dropped);
    };
    askAndGiveUp();
    EXPECT_EQ(Global::viewManager->currentViewClass(), Screen::BagView);
    EXPECT_TRUE(game.isOn(Screen::BagView));

    Global::viewManager->removePopUp(Screen::Lobby);
    askAndGiveUp();
    game.waitForScreen(Screen::HomeView);
    EXPECT_TRUE(game.isOn(Screen::Lobby));
    EXPECT_FALSE(isAnswered);
}

// Home fills its panel once its own ask for the player record is answered; given up, the money held shows all the same.
TEST(GiveUpJourney, AHomeWhoseRecordIsGivenUpShowsTheMoneyHeld)
{
    GameDriver game;
    replyWithBalance(765, 4321);
    game.wire.loseReplyOnce("player_getInfo");
    game.enterAs();
    giveUp(game, Failure::ReplyLost);
    EXPECT_EQ(game.node<TextField>("HomeView/child_31")->text(), "765");
    EXPECT_EQ(game.node<TextField>("HomeView/child_32")->text(), "4321");
}

// Two delays that asked the same request hear of its give-up each, and the stage gets one way on.
TEST(GiveUpJourney, AGiveUpThatTwoDelaysJoinedPutsUpOneScreen)
{
    GameDriver game;
    game.enterAs();
    game.wire.dropOnce("prop_getAll");
    Global::viewManager->removePopUp(Screen::Lobby);
    int gaveUp = 0;
    IOManager::http->gaveUp.connect([&](const std::string&) { ++gaveUp; });
    const int before = game.sent("player_getInfo");
    for (int delay = 0; delay < 2; ++delay)
        Loop::setTimeout(0, [] { Service::Instance().prop_getAll([](const std::string&) {}); });
    giveUp(game, Failure::Dropped);
    game.waitForScreen(Screen::HomeView);
    game.advance(kSecondMs);
    EXPECT_EQ(gaveUp, 2);
    EXPECT_EQ(game.sent("prop_getAll"), 1);
    EXPECT_EQ(game.sent("player_getInfo") - before, 1);
}

// Before the login there is no player yet: the way on is the door.
TEST(GiveUpJourney, AnEmptyStageBeforeTheLoginGetsTheZoneScreen)
{
    GameDriver game;
    Global::viewManager->removePopUp(Screen::SelectZoneControl);
    game.wire.dropOnce("account_login");
    Service::Instance().account_login([](const std::string&) {}, kVeteran, kPassword, "yor5", "");
    giveUp(game, Failure::Dropped);
    game.waitForScreen(Screen::SelectZoneControl);
}

} // namespace
} // namespace vaq::test
