// The local server's dice board and hero jobs: walks, answers, refusals and pay.
#include "platform/Clock.h"
#include "server/Call.h"
#include "server/World.h"
#include "server/model/Heroes.h"
#include "server/model/Role.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace testing;
using server::Call;
using server::Currency;
using server::Role;

// move() picks the record of this number out of the reply, so a test reads the outcome of a throw
// whatever other records come with it.
constexpr int kMoved = 1302;

// Sets the scene by writing the player's saved state and then plays through real requests, so a
// test can begin on any square without walking there. A refused throw still answers with a kMoved
// record, whose state is then 0.
class BoardServer : public testing::Test {
protected:
    BoardServer()
    {
        // Time stands still from here until a test advances it, so the remaining seconds of a job
        // and the change of day can be checked exactly.
        startManualClock();
        // move() pays with red dice, so without this stock its throws would be refused.
        player.edit([](Call& call) { Role(call).give(Currency::RedDice, 50); });
    }

    // Replaces the whole board state, so souls, chain and pending event of an earlier walk are
    // gone. The path holds just the given square, as if the walk had begun there.
    void standOn(int position, int pending = 0)
    {
        player.edit([&](Call& call) {
            call.state("meet") = Value::object(
                {{"mapId", 1}, {"pos", position}, {"path", Value::array({position})}, {"pending", pending}});
        });
    }
    Value meet()
    {
        Value state;
        player.edit([&](Call& call) { state = call.state("meet"); });
        return state;
    }
    int64_t amount(Currency currency)
    {
        int64_t value = 0;
        player.edit([&](Call& call) { value = Role(call).amount(currency); });
        return value;
    }
    // With 0 as first argument the throw costs a red die and goes the number of steps asked for, 1
    // to 6. With 1 it costs an ordinary die and the steps asked for are 0.
    Value move(int steps) { return recordOf(player.send("meet_startMove", {0, steps}), kMoved); }

    // The world must stay declared before the player, who is built from it and has to be destroyed
    // first.
    server::World world{serverOptions()};
    WirePlayer player{world, kVeteran};
};

TEST_F(BoardServer, AWalkListsItsStartAndStopsAtTheLastSquare)
{
    player.send("meet_getPlayerMeet");
    standOn(1);
    const Value first = move(2);
    // The start counts as an entry: two steps from square 1 give three squares.
    EXPECT_EQ(first["movedPos"].json(), "[1,2,3]");
    EXPECT_EQ(first["eventId"].toText(), "1800001");
    EXPECT_EQ(first["isOver"].toInt(), 0);

    standOn(38);
    const Value last = move(6);
    EXPECT_EQ(last["movedPos"].json(), "[38,39,40]") << "the walk ends at the goal, whatever the die said";
    EXPECT_EQ(last["isOver"].toInt(), 1);
    EXPECT_FALSE(last["data"].toText().empty());
    // Reaching the goal takes the player off the board, which map 0 stands for, and counts one
    // soul under the number of the board finished.
    EXPECT_EQ(meet()["mapId"].toInt(), 0);
    EXPECT_EQ(meet()["souls"]["1"].toInt(), 1);
}

TEST_F(BoardServer, AForkTakesOneOfItsRoadsAndARoadJoinsTheOther)
{
    std::set<int> taken;
    // Each turn starts again at the fork on square 10. Were both roads equally likely, twelve
    // throws would miss one of them once in 2048 runs.
    for (int turn = 0; turn < 12; ++turn) {
        standOn(10);
        taken.insert(move(1)["movedPos"][1].toInt());
    }
    EXPECT_THAT(taken, ElementsAre(11, 21));
    standOn(27);
    // The next square is not always the number plus one: this road ends at 27 and goes on at 31.
    EXPECT_EQ(move(1)["movedPos"].json(), "[27,31]");
}

TEST_F(BoardServer, ThrowsAreRefusedWithoutDiceOrBoardAndThenCostNothing)
{
    // This request also hands out the daily dice, so it has to come before the dice are counted.
    player.send("meet_getPlayerMeet");
    const int64_t dice = amount(Currency::Dice);
    const int64_t redDice = amount(Currency::RedDice);
    EXPECT_EQ(move(1)["state"].toInt(), 0) << "on no board";
    standOn(1);
    EXPECT_EQ(move(7)["state"].toInt(), 0);
    EXPECT_EQ(move(0)["state"].toInt(), 0);
    EXPECT_EQ(amount(Currency::Dice), dice);
    EXPECT_EQ(amount(Currency::RedDice), redDice);
    // The player still stands on square 1 and asks for a valid step, so the lack of red dice is
    // what refuses this throw.
    player.edit([](Call& call) { Role(call).pay(Currency::RedDice, Role(call).amount(Currency::RedDice)); });
    EXPECT_EQ(move(1)["state"].toInt(), 0);
    standOn(39); // whatever the die, the goal, whose reward holds no dice
    EXPECT_EQ(recordOf(player.send("meet_startMove", {1, 0}), kMoved)["state"].toInt(), 1);
    EXPECT_EQ(amount(Currency::Dice), dice - 1);
}

TEST_F(BoardServer, APendingEventHoldsNoThrowAndAnAnswerNeedsOne)
{
    standOn(2);
    move(1);
    EXPECT_EQ(meet()["pending"].toInt(), 1800001);
    // Throwing on from square 3 drops its unanswered question, which leaves nothing for the answer
    // below to refer to.
    EXPECT_EQ(move(1)["state"].toInt(), 1) << "the player may throw on";
    EXPECT_EQ(meet()["pending"].toInt(), 0);
    EXPECT_FALSE(recordOf(player.send("meet_processEvent", {1, 1}), server::kNotAllowed).isMissing());
}

TEST_F(BoardServer, TheQuizIsJudgedByItsOwnOrderOfAnswers)
{
    // Both answers meet the same question on square 3. The reply lists the events passed through,
    // so choice 1 gives 1800001,1800011 and adds coins, while choice 3 leads to 1800012 and adds
    // none.
    for (const auto& [choice, next] : {std::pair{1, "1800011"}, std::pair{3, "1800012"}}) {
        standOn(2);
        move(1);
        const int64_t coins = amount(Currency::Coin);
        const Value answer = player.send("meet_processEvent", {1, choice});
        EXPECT_EQ(answer["eventId"].toText(), std::string("1800001,") + next);
        EXPECT_EQ(amount(Currency::Coin) > coins, choice == 1);
    }
}

TEST_F(BoardServer, ALostFightWalksBackOverTheLastSquares)
{
    // A newcomer of level 1 against the board's masters: the seeded fights come out the same every run.
    WirePlayer rookie{world, "rookie"};
    int losses = 0;
    for (int round = 0; round < 20 && losses == 0; ++round) {
        // Every round puts the fight back as pending, since the one before has used it up. The
        // path needs the squares before 10, because a loss walks back along it.
        rookie.edit([](Call& call) {
            call.state("meet") = Value::object({{"mapId", 1}, {"pos", 10}, {"path", Value::array({8, 9, 10})},
                {"pending", 1800004}, {"chain", Value::array({1800004})}});
        });
        const Value fight = rookie.send("meet_processEvent", {0, 0});
        ASSERT_EQ(fight["type"].toInt(), 2) << fight.json();
        Value state;
        rookie.edit([&](Call& call) { state = call.state("meet"); });
        if (fight["eventId"].toText() == "1800004,1800013") {
            EXPECT_FALSE(fight.has("movedPos")) << "a win stays";
            EXPECT_EQ(state["pos"].toInt(), 10);
            continue;
        }
        ++losses;
        EXPECT_EQ(fight["eventId"].toText(), "1800004,1800014");
        // The squares come in the order they were walked, although the player goes from 10 back to
        // 8.
        EXPECT_EQ(fight["movedPos"].json(), "[8,9,10]");
        EXPECT_EQ(state["pos"].toInt(), 8);
    }
    // Twenty wins in a row would leave the checks of a loss unused, and the test must not pass
    // then.
    EXPECT_GT(losses, 0);
}

TEST_F(BoardServer, DiceComeBackEachDayAndBoardsOpenByLevel)
{
    // With no dice left over, the number in the next reply is exactly what that request gave.
    const auto spendAll = [&] {
        player.edit([](Call& call) { Role(call).pay(Currency::Dice, Role(call).amount(Currency::Dice)); });
    };
    spendAll();
    EXPECT_EQ(player.send("meet_getPlayerMeet")["action"].toInt(), 10);
    spendAll();
    EXPECT_EQ(player.send("meet_getPlayerMeet")["action"].toInt(), 0) << "given once a day";
    Clock::advance(24 * 3'600'000);
    EXPECT_EQ(player.send("meet_getPlayerMeet")["action"].toInt(), 10);

    const Value boards = player.send("meet_getMapList");
    ASSERT_EQ(boards.size(), 3);
    // Each open board adds 1, so the sum says that two of the three are open; the third one is
    // refused below.
    EXPECT_EQ(boards[0]["unlocked"].toInt() + boards[1]["unlocked"].toInt() + boards[2]["unlocked"].toInt(), 2);
    EXPECT_FALSE(recordOf(player.send("meet_enterMap", {3}), server::kNotAllowed).isMissing());
}

// Adds the job list to the board fixture, whose clock and amount() the job tests need as well.
// info() asks the server anew each time, so it shows the state after the latest request.
class JobServer : public BoardServer {
protected:
    Value info() { return player.send("job_info"); }
};

TEST_F(JobServer, AJobRunsItsTimeAndPaysOnce)
{
    EXPECT_EQ(info()["fieldCount"].json(), "[1,2]") << "the level slots open by themselves";
    const int hero = info()["champList"][0]["championId"].toInt();
    // The reply code tells the outcome: 606 for a job begun, 607 for one refused, 609 for one paid
    // and 610 for one that cannot be finished.
    EXPECT_FALSE(recordOf(player.send("job_start", {1000001, std::to_string(hero), 0}), 606).isMissing());
    EXPECT_FALSE(recordOf(player.send("job_start", {1000002, std::to_string(hero), 0}), 607).isMissing())
        << "a working hero takes no second job";
    EXPECT_FALSE(recordOf(player.send("job_finish", {hero}), 610).isMissing());
    EXPECT_EQ(info()["info"][0]["remsecs"].toInt(), 1800);

    // The clock counts milliseconds, so this is the 1800 seconds to the dot: a job can be finished
    // the moment its time is up.
    Clock::advance(1'800'000);
    const int64_t coins = amount(Currency::Coin);
    EXPECT_FALSE(recordOf(player.send("job_finish", {hero}), 609).isMissing());
    EXPECT_GT(amount(Currency::Coin), coins);
    EXPECT_FALSE(recordOf(player.send("job_finish", {hero}), 610).isMissing());
    EXPECT_EQ(info()["info"].size(), 0);
}

TEST_F(JobServer, QuickAssignmentFillsNoMoreThanTheFreeSlots)
{
    const Value heroes = info()["champList"];
    // A quick assignment sends its heroes as one text with a comma after each, the last included.
    const std::string three = heroes[0]["championId"].toText() + "," + heroes[1]["championId"].toText() + ","
        + heroes[2]["championId"].toText() + ",";
    EXPECT_FALSE(recordOf(player.send("job_start", {1000003, three, 1}), 607).isMissing());
    EXPECT_EQ(info()["info"].size(), 0) << "all or none";
    const std::string two = heroes[0]["championId"].toText() + "," + heroes[1]["championId"].toText() + ",";
    EXPECT_FALSE(recordOf(player.send("job_start", {1000003, two, 1}), 606).isMissing());
    EXPECT_EQ(info()["info"].size(), 2);
}

TEST_F(JobServer, CollectAllPaysTheFinishedAndLeavesTheRunning)
{
    const Value heroes = info()["champList"];
    // The two jobs differ in length: after 1800 seconds the first is finished and the second still
    // runs.
    player.send("job_start", {1000003, heroes[0]["championId"].toText(), 0});
    player.send("job_start", {1000002, heroes[1]["championId"].toText(), 1});
    EXPECT_EQ(player.send("job_finishBatch")["msg"].toInt(), 612);
    Clock::advance(1'800'000);
    const Value paid = player.send("job_finishBatch");
    EXPECT_EQ(paid["expInc"].size(), 1);
    EXPECT_GT(paid["expInc"][0]["exp"].toInt(), 0);
    EXPECT_EQ(info()["info"].size(), 1);
    // Stopping takes the second hero off the unfinished job and empties the list.
    EXPECT_EQ(player.send("job_stop", {heroes[1]["championId"]})["msg"].toInt(), 602);
    EXPECT_EQ(info()["info"].size(), 0);
}
} // namespace
} // namespace vaq::test
