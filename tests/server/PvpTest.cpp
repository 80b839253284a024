#include "server/model/Items.h"
#include "server/model/Role.h"
#include "server/pvp/Arena.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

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
