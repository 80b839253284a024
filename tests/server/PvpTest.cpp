#include "platform/Clock.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "server/pvp/Arena.h"
#include "server/pvp/Tournament.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>
#include <vector>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kBook = 201011;

int64_t idOf(WirePlayer& player)
{
    int64_t id = 0;
    player.edit([&](Call& call) { id = call.playerId(); });
    return id;
}

TEST(PvpServer, AChallengeIsOnlyForAnOfferedRivalAndCostsOne)
{
    World world(serverOptions());
    WirePlayer player(world, "duellist");
    const Value info = player.send("newarena_getInfo");
    ASSERT_EQ(info["fighters"].size(), Arena::kFighterCount);
    EXPECT_EQ(info["top"].size(), Arena::kTopCount);
    EXPECT_EQ(info["info"]["topNum"].toInt(), 25);

    EXPECT_EQ(player.send("fight_newArena", {100001})["msg"].toInt(), kServerError) << "far above the player";
    const int64_t rival = info["fighters"][0]["playerId"].toInt64();
    int before = 0;
    player.edit([&](Call& call) { before = Role(call).amount(Meter::Challenges); });
    const Value fight = player.send("fight_newArena", {rival});
    ASSERT_TRUE(fight["info"]["result"].isObject());
    int after = 0;
    player.edit([&](Call& call) { after = Role(call).amount(Meter::Challenges); });
    EXPECT_EQ(after, before - 1);

    const Value history = player.send("arena_getHistory")["info"];
    ASSERT_EQ(history.size(), 1);
    EXPECT_FALSE(history[0].has("fight")) << "the list leaves the record out";
    EXPECT_EQ(player.send("arena_getHistoryDetail", {history[0]["historyId"]})["info"], fight["info"]);

    player.edit([](Call& call) { Role(call).pay(Meter::Challenges, Role(call).amount(Meter::Challenges), 0); });
    EXPECT_EQ(player.send("fight_newArena", {rival})["msg"].toInt(), kServerError);
}

TEST(PvpServer, TheArenaLineUpSwapsMovesAndKeepsTheMainCharacter)
{
    World world(serverOptions());
    WirePlayer player(world, "duellist");
    player.edit([](Call& call) {
        Heroes(call).add(600005);
        call.state("arena").set("lineUp", Value::array({Heroes::kPlayer, 600001, 0, 0}));
    });
    const auto lineUp = [&] {
        Heroes::LineUp units{};
        player.edit([&](Call& call) { units = Arena(call).lineUp(); });
        return units;
    };
    struct Step {
        const char* unit;
        int slot;
        int state;
        Heroes::LineUp after;
    };
    const Step steps[] = {
        {"600001", 3, 1, {Heroes::kPlayer, 0, 600001, 0}}, // a move into an empty slot
        {"600005", 1, 0, {Heroes::kPlayer, 0, 600001, 0}}, // would push the main character out
        {"600005", 2, 1, {Heroes::kPlayer, 600005, 600001, 0}},
        {"player", 3, 1, {600001, 600005, Heroes::kPlayer, 0}}, // a swap
        {"600038", 4, 0, {600001, 600005, Heroes::kPlayer, 0}}, // not owned
    };
    for (const Step& step : steps) {
        EXPECT_EQ(player.send("newarena_toggleActiveChampion", {step.slot, step.unit})["state"].toInt(), step.state)
            << step.unit;
        EXPECT_EQ(lineUp(), step.after) << step.unit;
    }
}

TEST(PvpServer, APrizeCostsScoreAndIsRefusedWithoutIt)
{
    World world(serverOptions());
    WirePlayer player(world, "duellist");
    EXPECT_EQ(player.send("newarena_receivePrize", {1})["state"].toInt(), 0);
    player.edit([](Call& call) { Arena(call).addScore(70); });
    EXPECT_EQ(player.send("newarena_receivePrize", {1})["state"].toInt(), 1);
    EXPECT_EQ(player.send("newarena_getScore")["score"].toInt(), 10);
    EXPECT_EQ(player.send("newarena_receivePrize", {1})["state"].toInt(), 0);
}

TEST(PvpServer, ARobTakesTheBookFromAnotherPlayerUnlessItIsProtected)
{
    World world(serverOptions());
    WirePlayer victim(world, "keeper");
    victim.edit([](Call& call) { Bag(call).add(kBook, 1); });
    EXPECT_TRUE(victim.send("prop_protect", {kBook}).toBool());
    WirePlayer robber(world, "robber");
    EXPECT_EQ(robber.send("prop_protect", {kBook}), Value(0)) << "not owned";

    const Value guarded = robber.send("snatch_getTarget", {kBook});
    EXPECT_TRUE(guarded["target"].toInt64() > 0 && guarded["target"].toInt64() != idOf(victim)) << "a bot instead";
    EXPECT_EQ(robber.send("fight_snatch", {idOf(victim), kBook}), Value(0)) << "not the target offered";

    EXPECT_TRUE(victim.send("prop_protect", {kBook}).toBool());
    const Value target = robber.send("snatch_getTarget", {kBook});
    ASSERT_EQ(target["target"].toInt64(), idOf(victim));
    ASSERT_EQ(target["targetChampions"].size(), 2);
    // Strong enough to win, with a star so that a win always takes the book.
    robber.edit([](Call& call) { Role(call).addExp(2'000'000); });
    const Value fight = robber.send("fight_snatch", {target["target"], kBook});
    ASSERT_TRUE(fight["result"].isObject());
    const bool won = fight["result"]["isAWin"].items().back().toInt() == 1;
    int robberHas = 0;
    int victimHas = 0;
    robber.edit([&](Call& call) { robberHas = Bag(call).count(kBook); });
    victim.edit([&](Call& call) { victimHas = Bag(call).count(kBook); });
    EXPECT_EQ(fight["result"]["propId"].toInt(), won ? kBook : 0);
    EXPECT_EQ(robberHas, won ? 1 : 0);
    EXPECT_EQ(victimHas, won ? 0 : 1);
    EXPECT_EQ(robber.send("fight_snatch", {target["target"], kBook}), Value(0)) << "a target serves one fight";
}

} // namespace
} // namespace vaq::test

namespace vaq::test {
namespace {
using namespace server;

class TournamentServer : public testing::Test {
protected:
    void SetUp() override
    {
        const int64_t now = Clock::epoch();
        roundStart_ = now - now % Tournament::kCycle + Tournament::kCycle;
        at(0);
    }

    /// Puts the clock at that point of the round.
    void at(int64_t elapsed) { Clock::useManual(roundStart_ + elapsed); }
    void nextRound() { roundStart_ += Tournament::kCycle; }

    int64_t roundStart_ = 0;
};

TEST_F(TournamentServer, StagesFollowTheClockAndBetsPayWhenTheirFighterGoesThrough)
{
    World world(serverOptions());
    WirePlayer player(world, "gambler");
    EXPECT_GT(recordOf(player.send("battle_getWinnerInfo"), 3401)["lefttime"].toInt(), 0);

    at(Tournament::kStart + Tournament::kSecond);
    const Value group = recordOf(player.send("battle_getBattleInfo", {1}), 3402);
    EXPECT_EQ(group["stage"].toInt(), Tournament::kBetting);
    EXPECT_EQ(group["battleInfo"].size(), 4) << "only the first round stands";
    const int64_t fighter = group["battleInfo"]["1"]["playerId"].toInt64();
    EXPECT_EQ(
        recordOf(player.send("battle_getFightLog", {fighter, group["battleInfo"]["2"]["playerId"]}), 3407).size(), 1)
        << "not fought yet";
    EXPECT_EQ(recordOf(player.send("battle_getFighterInfo", {fighter}), 3405)["canBet"].toInt(), 1);

    player.edit([](Call& call) { Role(call).pay(Currency::Coin, Role(call).amount(Currency::Coin), 0); });
    EXPECT_EQ(recordOf(player.send("battle_betPlayer", {fighter, 0}), 3409).size(), 1) << "no coins";
    player.edit([](Call& call) { Role(call).give(Currency::Coin, 10'000); });
    EXPECT_EQ(recordOf(player.send("battle_betPlayer", {fighter, 0}), 3404)["name"], group["battleInfo"]["1"]["name"]);
    EXPECT_EQ(recordOf(player.send("battle_betPlayer", {fighter, 0}), 3410).size(), 1) << "one bet a group";

    at(Tournament::kGroupFinals + Tournament::kSecond);
    const Value fought = recordOf(player.send("battle_getBattleInfo", {1}), 3402);
    EXPECT_EQ(fought["stage"].toInt(), Tournament::kFighting);
    EXPECT_EQ(fought["battleInfo"].size(), 7);
    EXPECT_EQ(recordOf(player.send("battle_betPlayer", {fighter, 1}), 3408).size(), 1) << "betting is closed";
    const bool wentThrough = fought["battleInfo"]["7"]["playerId"].toInt64() == fighter;
    EXPECT_EQ(fought["betInfo"]["isWin"].toInt(), wentThrough ? 1 : 2);
    EXPECT_TRUE(recordOf(player.send("battle_getFightLog",
                             {fought["battleInfo"]["5"]["playerId"], fought["battleInfo"]["6"]["playerId"]}),
        3406)["result"]
                    .isObject());

    at(Tournament::kWinnerKnown + Tournament::kSecond);
    player.send("battle_getBattleInfo", {1});
    player.send("battle_getBattleInfo", {2});
    player.send("battle_getBattleInfo", {1});
    int64_t coins = 0;
    player.edit([&](Call& call) { coins = Role(call).amount(Currency::Coin); });
    EXPECT_EQ(coins > 0, wentThrough) << "paid once";
    EXPECT_LE(coins, 40'000);
    const std::string champion =
        recordOf(player.send("battle_getBattleInfo", {5}), 3402)["battleInfo"]["7"]["name"].toText();

    at(Tournament::kOver + Tournament::kSecond);
    EXPECT_EQ(recordOf(player.send("battle_getBattleInfo", {5}), 3402)["stage"].toInt(), Tournament::kFinished);
    nextRound();
    at(0);
    EXPECT_EQ(recordOf(player.send("battle_getWinnerInfo"), 3401)["name"].toText(), champion);
}

TEST_F(TournamentServer, ABetPaysAtTheEntryWithoutTheBracketsBeingOpened)
{
    World world(serverOptions());
    WirePlayer player(world, "returner");
    at(Tournament::kStart + Tournament::kSecond);
    const int64_t fighter =
        recordOf(player.send("battle_getBattleInfo", {1}), 3402)["battleInfo"]["1"]["playerId"].toInt64();
    player.edit([](Call& call) { Role(call).pay(Currency::Coin, Role(call).amount(Currency::Coin), 0); });
    player.edit([](Call& call) { Role(call).give(Currency::Coin, 10'000); });
    ASSERT_GT(recordOf(player.send("battle_betPlayer", {fighter, 0}), 3404).size(), 0);

    at(Tournament::kWinnerKnown + Tournament::kSecond);
    player.send("battle_getWinnerInfo");
    int64_t coins = 0;
    player.edit([&](Call& call) { coins = Role(call).amount(Currency::Coin); });
    const bool wentThrough =
        recordOf(player.send("battle_getBattleInfo", {1}), 3402)["battleInfo"]["7"]["playerId"].toInt64() == fighter;
    EXPECT_EQ(coins > 0, wentThrough);
}

TEST_F(TournamentServer, ABetPaysWhenThePlayerComesBackOnlyInALaterRound)
{
    // The rounds are the same in every world: a scout learns who will win group 1.
    int64_t winner = 0;
    {
        World scouted(serverOptions());
        WirePlayer scout(scouted, "scout");
        at(Tournament::kWinnerKnown + Tournament::kSecond);
        winner = recordOf(scout.send("battle_getBattleInfo", {1}), 3402)["battleInfo"]["7"]["playerId"].toInt64();
    }
    ASSERT_NE(winner, 0);

    World world(serverOptions());
    WirePlayer player(world, "traveller");
    at(Tournament::kStart + Tournament::kSecond);
    player.send("battle_getBattleInfo", {1});
    player.edit([](Call& call) { Role(call).pay(Currency::Coin, Role(call).amount(Currency::Coin), 0); });
    player.edit([](Call& call) { Role(call).give(Currency::Coin, 10'000); });
    ASSERT_GT(recordOf(player.send("battle_betPlayer", {winner, 0}), 3404).size(), 0);

    // Away until two rounds later: nothing of the tournament is opened in between.
    nextRound();
    nextRound();
    at(Tournament::kStart + Tournament::kSecond);
    const Value entry = player.send("battle_getWinnerInfo");
    player.send("battle_getWinnerInfo");
    int64_t coins = 0;
    player.edit([&](Call& call) { coins = Role(call).amount(Currency::Coin); });
    EXPECT_GT(coins, 0);
    EXPECT_LE(coins, 40'000) << "paid once";
    EXPECT_EQ(recordOf(entry, 203)["coin"].toInt64(), coins) << "the entry that paid tells the balance";
}

// Whichever request meets a later round first pays the bet of the round before, and its reply tells the balance after
// it, so that the client's coins are the server's: a reply read as one object could not.
TEST_F(TournamentServer, EveryRequestThatPaysABetTellsTheBalance)
{
    const int64_t firstRound = roundStart_;
    int64_t winner = 0;
    int64_t laterFighter = 0;
    {
        World scouted(serverOptions());
        WirePlayer scout(scouted, "scout");
        at(Tournament::kWinnerKnown + Tournament::kSecond);
        winner = recordOf(scout.send("battle_getBattleInfo", {1}), 3402)["battleInfo"]["7"]["playerId"].toInt64();
        nextRound();
        at(Tournament::kStart + Tournament::kSecond);
        laterFighter = recordOf(scout.send("battle_getBattleInfo", {1}), 3402)["battleInfo"]["1"]["playerId"].toInt64();
    }
    ASSERT_NE(winner, 0);
    ASSERT_NE(laterFighter, 0);
    const std::pair<const char*, std::vector<Value>> requests[] = {
        {"battle_getWinnerInfo", {}},
        {"battle_getBattleInfo", {1}},
        {"battle_getFighterInfo", {laterFighter}},
    };
    for (const auto& [method, arguments] : requests) {
        SCOPED_TRACE(method);
        roundStart_ = firstRound;
        at(Tournament::kStart + Tournament::kSecond);
        World world(serverOptions());
        WirePlayer player(world, "bettor");
        player.edit([](Call& call) { Role(call).pay(Currency::Coin, Role(call).amount(Currency::Coin), 0); });
        player.edit([](Call& call) { Role(call).give(Currency::Coin, 10'000); });
        ASSERT_GT(recordOf(player.send("battle_betPlayer", {winner, 0}), 3404).size(), 0);

        nextRound();
        at(Tournament::kStart + Tournament::kSecond);
        const Value reply = player.send(method, arguments);
        int64_t coins = 0;
        player.edit([&](Call& call) { coins = Role(call).amount(Currency::Coin); });
        EXPECT_GT(coins, 0) << "the bet paid";
        EXPECT_EQ(recordOf(reply, 203)["coin"].toInt64(), coins) << reply.toText();
    }
}

TEST_F(TournamentServer, AnUnwatchedRoundStillCrownsItsChampion)
{
    World world(serverOptions());
    WirePlayer player(world, "idler");
    at(Tournament::kStart);
    player.send("battle_getBattleInfo", {1});
    nextRound();
    at(Tournament::kStart - Tournament::kSecond);
    const Value info = recordOf(player.send("battle_getWinnerInfo"), 3401);
    EXPECT_FALSE(info["name"].toText().empty());
    EXPECT_TRUE(isBot(info["playerId"].toInt64()));
}

} // namespace
} // namespace vaq::test
