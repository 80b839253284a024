/*
 * Plays three timed events, a cash tree, a slot machine and a wish, through a wire player on a
 * World of its own for each test. Replies are picked apart by record number, and Clock::advance
 * stands in for waiting, so hours and days pass at once. Within a test each request builds on the
 * state that the earlier ones left, so the steps cannot be reordered.
 */
#include "platform/Clock.h"
#include "server/model/Role.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kDayMs = 24 * 60 * kMinuteMs;

int64_t gold(WirePlayer& player)
{
    // Filled in by the callback, which has run by the time edit returns. The balance comes from
    // Role and not from a reply, so it can show a reply to be wrong.
    int64_t amount = 0;
    player.edit([&](Call& call) { amount = Role(call).amount(Currency::Cash); });
    return amount;
}

std::string stateOf(WirePlayer& player, int event)
{
    return recordOf(player.send("activ_info"), 2501)["info"][std::to_string(event)].toText();
}

TEST(EventsServer, ATreePaysOnceAndWithinItsBoundsWhateverTheClientSays)
{
    World world(serverOptions());
    WirePlayer player(world, kVeteran);
    EXPECT_EQ(recordOf(player.send("activ_cashTree_info"), 2301)["treeStatus"].toInt(), 0);
    const int64_t before = gold(player);
    // Too early: the same request gets 2305 here and 2304 once the clock has moved on 31 minutes.
    EXPECT_TRUE(recordOf(player.send("activ_cashTree_getIncome", {50, 100000}), 2305).isObject());
    Clock::advance(31 * kMinuteMs);
    EXPECT_EQ(stateOf(player, 12), "1,-1");
    // 32 shakes at most, of 96 / 32 gold each; the total that the client names is not read.
    EXPECT_EQ(recordOf(player.send("activ_cashTree_getIncome", {50, 100000}), 2304)["cashInc"].toInt(), 96);
    EXPECT_TRUE(recordOf(player.send("activ_cashTree_getIncome", {50, 100000}), 2305).isObject());
    EXPECT_EQ(gold(player), before + 96);
    // Too few shakes count as the least.
    Clock::advance(31 * kMinuteMs);
    // At 3 gold a shake, 30 gold is ten shakes, though the client names -5.
    EXPECT_EQ(recordOf(player.send("activ_cashTree_getIncome", {-5, 0}), 2304)["cashInc"].toInt(), 30);
    // Both of the day's plantings are used: the tree rests until midnight.
    EXPECT_EQ(recordOf(player.send("activ_cashTree_info"), 2301)["treeStatus"].toInt(), 1);
}

TEST(EventsServer, TheSlotMachineRunsItsRoundThenRestsAndComesBackAfresh)
{
    World world(serverOptions());
    WirePlayer player(world, kVeteran);
    EXPECT_EQ(player.send("activ_tigerMachine_use", {0})["state"].toInt(), 1);
    EXPECT_EQ(player.send("activ_tigerMachine_use", {0})["state"].toInt(), 2);
    EXPECT_EQ(player.send("activ_tigerMachine_use", {1})["state"].toInt(), 1);
    const Value running = player.send("activ_tigerMachine_getInfo");
    // Between six and seven days are left, so the advance of seven days below surely reaches the
    // end.
    EXPECT_GT(running["config"]["endTime"].toInt64(), 6 * kDayMs);
    EXPECT_LE(running["config"]["endTime"].toInt64(), 7 * kDayMs);

    Clock::advance(7 * kDayMs);
    EXPECT_EQ(stateOf(player, 6), "0,0");
    EXPECT_EQ(player.send("activ_tigerMachine_use", {0})["state"].toInt(), 5);
    EXPECT_GT(player.send("activ_tigerMachine_getInfo")["startTime"].toInt64(), 0);

    Clock::advance(kDayMs);
    // Only the part before the comma is checked, here its first letter.
    EXPECT_EQ(stateOf(player, 6).substr(0, 1), "1");
    EXPECT_EQ(player.send("activ_tigerMachine_getInfo")["info"]["nextCoinTime"].toInt(), 0);
}

TEST(EventsServer, AWishNeedsAHeroOfOnesOwnAndComesOnceADay)
{
    World world(serverOptions());
    WirePlayer player(world, kVeteran);
    // Without a chosen hero the answer is 2905; with one it is 2903 once, then 2906 until the day
    // has passed.
    EXPECT_TRUE(recordOf(player.send("activ_wish_getPrize"), 2905).isObject());
    EXPECT_FALSE(recordOf(player.send("activ_wish_toggleActiveChampion", {600999}), 2902).isObject());
    EXPECT_EQ(recordOf(player.send("activ_wish_toggleActiveChampion", {600005}), 2902)["champion"].toInt(), 600005);
    EXPECT_FALSE(recordOf(player.send("activ_wish_getPrize"), 2903)["reward"].toText().empty());
    EXPECT_TRUE(recordOf(player.send("activ_wish_getPrize"), 2906).isObject());
    Clock::advance(kDayMs);
    EXPECT_TRUE(recordOf(player.send("activ_wish_getPrize"), 2903).isObject());
}

} // namespace
} // namespace vaq::test
