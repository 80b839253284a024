// The server side of the hall's tier, chain, sale and prize events: what they charge, pay once, count and reset.
#include "platform/Clock.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/support/GameDriver.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kDayMs = 24 * kHourMs;
constexpr int kChainRecord = 10;

// Reads the balance from the model and not from a reply, so that a charge is checked against what
// is really stored.
int64_t amountOf(WirePlayer& player, Currency currency)
{
    int64_t amount = 0;
    player.edit([&](Call& call) { amount = Role(call).amount(currency); });
    return amount;
}

// Tells whether a reply carries record 203 beside its own. The tests use it both ways: a rebate
// claim must have it, a fast completion of a task must not.
bool hasBalance(const Value& reply)
{
    return recordOf(reply, 203).isObject();
}

// The manual clock starts on the fourth day of a week's run: the rebates count for a day and a half more.
TEST(EventPagesServer, ARebateCountsTheRunsSpendingAndPaysEachTierOnce)
{
    // The clock is fixed before the world is made, so remaining times can be compared exactly and
    // move only by Clock::advance.
    startManualClock();
    World world(serverOptions());
    WirePlayer player(world, "spender");
    // Receives 1000 but spends 500: only the spending may show in cashCost.
    player.edit([](Call& call) {
        Role(call).give(Currency::Cash, 1000);
        Role(call).pay(Currency::Cash, 500);
    });
    Value info = player.send("activ_rebate_getInfo");
    EXPECT_EQ(info["msg"].toInt(), 2602);
    EXPECT_EQ(info["cashCost"].toInt(), 500);
    EXPECT_EQ(info["costLevel"].toInt(), 2); // 100 and 400
    EXPECT_EQ(info["rebateLevel"].toText(), "0,0,0,0");
    EXPECT_EQ(info["leftTime"].toInt64(), 36 * kHourMs);

    const int64_t coins = amountOf(player, Currency::Coin);
    const Value claimed = player.send("activ_rebate_getPrize", {1});
    EXPECT_EQ(recordOf(claimed, 2604)["income"].toText(), "coin#5000;obj#200101#2");
    EXPECT_TRUE(hasBalance(claimed));
    EXPECT_EQ(amountOf(player, Currency::Coin), coins + 5000);
    // Tier 1 was just paid and tier 3 is not reached with 500 spent; both are refused and the
    // coins stay as they were.
    for (const int tier : {1, 3})
        EXPECT_EQ(recordOf(player.send("activ_rebate_getPrize", {tier}), kNotAllowed).isObject(), true) << tier;
    EXPECT_EQ(amountOf(player, Currency::Coin), coins + 5000);
    EXPECT_EQ(player.send("activ_rebate_getInfo")["rebateLevel"].toText(), "1,0,0,0");

    // The last day of the run counts nothing more but still pays; the next run starts afresh.
    Clock::advance(40 * kHourMs);
    // Four hours after the 36 that were left. Were it still counted, cashCost would be 900 and not
    // 500.
    player.edit([](Call& call) { Role(call).pay(Currency::Cash, 400); });
    info = player.send("activ_rebate_getInfo");
    EXPECT_EQ(info["msg"].toInt(), 2603);
    EXPECT_EQ(info["cashCost"].toInt(), 500);
    EXPECT_EQ(info["leftTime"].toInt64(), 0);
    // Tier 2 needs 400 and was reached in time, so it can still be claimed now that the counting
    // is over.
    EXPECT_TRUE(recordOf(player.send("activ_rebate_getPrize", {2}), 2604).isObject());
    // 64 hours after the start a new run is on, and its spending begins at 0.
    Clock::advance(kDayMs);
    EXPECT_EQ(player.send("activ_rebate_getInfo")["cashCost"].toInt(), 0);
}

TEST(EventPagesServer, TheRechargeRebateCountsRecharges)
{
    startManualClock();
    World world(serverOptions());
    WirePlayer player(world, "recharger");
    player.edit([](Call& call) { Role(call).recharge(120); });
    const Value info = player.send("activ_recharge_getInfo");
    EXPECT_EQ(info["msg"].toInt(), 3102);
    EXPECT_EQ(info["recharge"].toInt(), 120);
    // 120 reaches the first tier only. The tiers reached and the tiers paid are separate fields:
    // rewardLevel marks the first of four after the claim.
    EXPECT_EQ(info["rechargeLevel"].toInt(), 1);
    EXPECT_TRUE(recordOf(player.send("activ_recharge_getPrize", {1}), 3104).isObject());
    EXPECT_EQ(player.send("activ_recharge_getInfo")["rewardLevel"].toText(), "1,0,0,0");
}

// Sends one action on a task and picks the chain's record out of the reply. In the actions below a
// state of 1 means done; the other states tell why not, and their meaning depends on the method.
Value chainAction(WirePlayer& player, const std::string& method, int taskId)
{
    return recordOf(player.send(method, {taskId}), kChainRecord);
}

TEST(EventPagesServer, AChainGoesTaskByTaskAndAFastCompletionCarriesNoBalance)
{
    startManualClock();
    World world(serverOptions());
    WirePlayer player(world, kVeteran);
    Value info = recordOf(player.send("task_getInfo"), kChainRecord);
    EXPECT_EQ(info["nowTask"]["taskId"].toInt(), 1701);
    EXPECT_GT(info["time"].toInt64(), 0);
    // Not done yet: neither its reward nor the stage prize of the next task.
    EXPECT_EQ(chainAction(player, "task_receive", 1701)["state"].toInt(), 3);
    EXPECT_EQ(chainAction(player, "task_receiveProgress", 1702)["state"].toInt(), 2);

    // Spending 30 stamina is what completes task 1701, as its state of 1 in the next request
    // shows.
    player.edit([](Call& call) { Role(call).pay(Meter::Stamina, 30, kNotAllowed); });
    EXPECT_EQ(recordOf(player.send("task_getInfo"), kChainRecord)["nowTask"]["state"].toInt(), 1);
    EXPECT_EQ(chainAction(player, "task_receive", 1701)["state"].toInt(), 1);
    // A second claim gets the same 3 as the claim before the task was done, so 3 alone does not
    // tell the two apart.
    EXPECT_EQ(chainAction(player, "task_receive", 1701)["state"].toInt(), 3);

    const int64_t gold = amountOf(player, Currency::Cash);
    const Value fast = player.send("task_fastComplete", {1702});
    EXPECT_EQ(recordOf(fast, kChainRecord)["state"].toInt(), 1);
    // The 30 gold are gone from the model, yet the reply has no balance record; the client has to
    // be able to do without it here.
    EXPECT_FALSE(hasBalance(fast));
    EXPECT_EQ(amountOf(player, Currency::Cash), gold - 30);
    // Completing the task by gold does not pay its stage prize: that is claimed separately, and
    // once, the second claim answering 3.
    EXPECT_EQ(chainAction(player, "task_receiveProgress", 1702)["state"].toInt(), 1);
    EXPECT_EQ(chainAction(player, "task_receiveProgress", 1702)["state"].toInt(), 3);

    // The third task asks for three pills.
    player.edit([](Call& call) { Bag(call).take(200101, Bag(call).count(200101), kNotAllowed); });
    EXPECT_EQ(chainAction(player, "task_commitProp", 1703)["state"].toInt(), 2);
    // One more than the three asked for, so the pill left over proves that exactly three were
    // taken, and that the repeated commit took none.
    player.edit([](Call& call) { Bag(call).add(200101, 4); });
    EXPECT_EQ(chainAction(player, "task_commitProp", 1703)["state"].toInt(), 1);
    EXPECT_EQ(chainAction(player, "task_commitProp", 1703)["state"].toInt(), 4);
    player.edit([](Call& call) { EXPECT_EQ(Bag(call).count(200101), 1); });
    info = recordOf(player.send("task_getInfo"), kChainRecord);
    EXPECT_EQ(info["nowTask"]["state"].toInt(), 1);
    // The first task, already paid, shows 2, while the current one, completed but not paid, shows
    // 1.
    EXPECT_EQ(info["configs"][0]["state"].toInt(), 2);

    // The second chain keeps its own place.
    EXPECT_EQ(recordOf(player.send("task_getInfo1"), kChainRecord)["nowTask"]["taskId"].toInt(), 2001);
}

TEST(EventPagesServer, TheFlashSaleSellsOnceFromAStockThatTheZoneShares)
{
    startManualClock();
    World world(serverOptions());
    WirePlayer buyer(world, kVeteran);
    const Value info = buyer.send("activ_buy_getInfo");
    EXPECT_EQ(info["msg"].toInt(), 203);
    EXPECT_EQ(info["time"].toInt64(), 10 * kHourMs);
    // The list counts from 0 and the request to buy from 1: props[1] is the item bought as 2.
    EXPECT_EQ(info["props"][1]["number"].toInt(), 30);

    const int64_t gold = amountOf(buyer, Currency::Cash);
    const Value bought = buyer.send("activ_buy_use", {2});
    EXPECT_EQ(bought["state"].toInt(), 1);
    EXPECT_EQ(bought["income"].toText(), "obj#203005#1");
    // The reply is told by its state and income alone; unlike the page's own reply, it has no msg.
    EXPECT_FALSE(bought.has("msg"));
    EXPECT_EQ(amountOf(buyer, Currency::Cash), gold - 20);
    // One purchase for each player and day: the second answers 4 and costs nothing.
    EXPECT_EQ(buyer.send("activ_buy_use", {2})["state"].toInt(), 4);
    EXPECT_EQ(amountOf(buyer, Currency::Cash), gold - 20);

    WirePlayer other(world, "otherBuyer");
    // With no gold left, the refusal of item 2 can only come from the price, as there is stock and
    // this player has not bought.
    other.edit([](Call& call) { Role(call).pay(Currency::Cash, Role(call).amount(Currency::Cash)); });
    const Value seen = other.send("activ_buy_getInfo");
    // The stock belongs to the zone, so the first player's purchase shows here as 30 - 1 = 29,
    // while buyed is this player's own and stays 0.
    EXPECT_EQ(seen["props"][1]["number"].toInt(), 29);
    EXPECT_EQ(seen["props"][1]["buyed"].toInt(), 0);
    EXPECT_EQ(other.send("activ_buy_use", {2})["state"].toInt(), 5); // no gold
    EXPECT_EQ(other.send("activ_buy_use", {3})["state"].toInt(), 0); // VIP 2

    Clock::advance(10 * kHourMs);
    EXPECT_EQ(buyer.send("activ_buy_getInfo")["time"].toInt64(), 0);
    // This player never bought item 1, so the 2 comes from the closed sale and not from an earlier
    // purchase.
    EXPECT_EQ(buyer.send("activ_buy_use", {1})["state"].toInt(), 2);
    // A new day fills the stock again and lets the player buy again.
    Clock::advance(12 * kHourMs);
    EXPECT_EQ(buyer.send("activ_buy_getInfo")["props"][1]["number"].toInt(), 30);
    EXPECT_EQ(buyer.send("activ_buy_use", {2})["state"].toInt(), 1);
}

TEST(EventPagesServer, EnlightenmentGivesFreeTriesThenChargesAndRestsOnTheSeventhDay)
{
    startManualClock();
    World world(serverOptions());
    WirePlayer player(world, kVeteran);
    int heroId = 0;
    int skillId = 0;
    player.edit([&](Call& call) {
        // Takes whatever hero and skill come first, so the veteran must own at least one hero with
        // at least one skill.
        const Hero hero = Heroes(call).all().front();
        heroId = hero.id;
        skillId = hero.skills.begin()->first;
    });
    Value info = recordOf(player.send("activ_darma_champInfo", {heroId}), 3501);
    EXPECT_EQ(info["champId"].toInt(), heroId);
    EXPECT_EQ(info["count"].toInt(), 3);
    EXPECT_FALSE(info["skillInfo"].items().empty());

    const int64_t gold = amountOf(player, Currency::Cash);
    // Counts the successes, since a try may fail and the outcome is not fixed. The checks below
    // hold for any mix of successes and failures.
    int raised = 0;
    for (int free = 3; free > 0; --free) {
        const Value reply = player.send("activ_darma_skillUp", {heroId, skillId});
        // The reply gives the free tries left after this one: 2, 1 and then 0.
        EXPECT_EQ(recordOf(reply, 3501)["count"].toInt(), free - 1);
        raised += recordOf(reply, 3502)["isSuccessed"].toInt();
    }
    EXPECT_EQ(amountOf(player, Currency::Cash), gold);
    const Value paid = player.send("activ_darma_skillUp", {heroId, skillId});
    EXPECT_TRUE(recordOf(paid, 3502).isObject());
    // The fourth try costs gold whether or not it succeeds.
    EXPECT_LT(amountOf(player, Currency::Cash), gold);
    raised += recordOf(paid, 3502)["isSuccessed"].toInt();
    player.edit([&](Call& call) {
        EXPECT_EQ(Heroes(call).get(heroId).skills.at(skillId), recordOf(paid, 3502)["skillLev"].toInt());
    });
    // Only a lower bound, because the skill's level before the tries is not read: with three
    // successes, for example, the level has to be 3 or more.
    EXPECT_GE(recordOf(paid, 3502)["skillLev"].toInt(), raised);

    const Value status = recordOf(player.send("activ_darma_info"), 2502);
    EXPECT_EQ(status["activRemSecs"].toInt64(), 36 * 3600);
    EXPECT_EQ(status["remSecs"].toInt64(), 12 * 3600);
    // One hour past the 36 that were left, so the event rests: no seconds remain and a try gets
    // only a message.
    Clock::advance(37 * kHourMs);
    EXPECT_EQ(recordOf(player.send("activ_darma_info"), 2502)["activRemSecs"].toInt(), 0);
    EXPECT_TRUE(recordOf(player.send("activ_darma_skillUp", {heroId, skillId}), kServerMessage).isObject());
}

TEST(EventPagesServer, TheGoddessTakesAnOfferingAnHourAndPaysAFilledLevel)
{
    startManualClock();
    World world(serverOptions());
    WirePlayer player(world, kVeteran);
    EXPECT_EQ(recordOf(player.send("activ_goddess_getInfo"), 2801)["maxExp"].toInt(), 100);
    const Value first = recordOf(player.send("activ_goddess_operate"), 2802);
    EXPECT_GE(first["exp"].toInt(), 30);
    EXPECT_LE(first["exp"].toInt(), 50);
    // The clock has not moved, so a second offering within the same hour is answered by record
    // 2804.
    EXPECT_TRUE(recordOf(player.send("activ_goddess_operate"), 2804).isObject());
    Value prize;
    // A level needs 100. If every offering gives at least the 30 checked above, the fourth fills
    // it (4 x 30 = 120), so five more hours are enough. The loop stops at the first prize.
    for (int hour = 0; hour < 5 && prize.isMissing(); ++hour) {
        Clock::advance(kHourMs);
        const Value reply = player.send("activ_goddess_operate");
        if (recordOf(reply, 2803).isObject())
            prize = recordOf(reply, 2803);
    }
    ASSERT_TRUE(prize.isObject());
    EXPECT_EQ(prize["level"].toInt(), 2);
    // What goes beyond 100 is not carried over: the new level starts at 0 whatever the offerings
    // added up to.
    EXPECT_EQ(prize["exp"].toInt(), 0);
    EXPECT_EQ(prize["reward"].toText(), "obj#203004#1;coin#10000");
}

TEST(EventPagesServer, TheTreasureSellsItsOfferOnceAndRefreshesForCoins)
{
    startManualClock();
    World world(serverOptions());
    WirePlayer player(world, kVeteran);
    // An argument of 0 only looks at the offer, while 1 asks for another one and pays for it.
    Value state = recordOf(player.send("activ_kingTrove_info", {0}), 3301);
    EXPECT_EQ(state["canBuy"].toInt(), 1);
    EXPECT_EQ(state["remSecs"].toInt64(), 4 * 3600);
    const int offered = state["shopItem"]["id"].toInt();

    const int64_t coins = amountOf(player, Currency::Coin);
    state = recordOf(player.send("activ_kingTrove_info", {1}), 3301);
    // A paid refresh must not bring the same item again, or this check would fail now and then.
    EXPECT_NE(state["shopItem"]["id"].toInt(), offered);
    EXPECT_EQ(state["count"].toInt(), 4);
    EXPECT_EQ(amountOf(player, Currency::Coin), coins - 5000);

    const Value bought = player.send("activ_kingTrove_buy");
    EXPECT_EQ(recordOf(bought, 3301)["canBuy"].toInt(), 0);
    EXPECT_FALSE(recordOf(bought, 1506)["income"].toText().empty());
    EXPECT_TRUE(recordOf(player.send("activ_kingTrove_buy"), kNotAllowed).isObject());
    // After the purchase a refresh is refused too, so coins cannot bring a second offer before the
    // renewal.
    EXPECT_TRUE(recordOf(player.send("activ_kingTrove_info", {1}), kNotAllowed).isObject());
    // The next renewal brings an offer for sale again.
    Clock::advance(4 * kHourMs);
    EXPECT_EQ(recordOf(player.send("activ_kingTrove_info", {0}), 3301)["canBuy"].toInt(), 1);
}

TEST(EventPagesServer, LitPairsGivePointsAndThePrizesComeInTurn)
{
    startManualClock();
    World world(serverOptions());
    WirePlayer player(world, "collector");
    Value info = recordOf(player.send("activ_single_getInfo"), 3201);
    EXPECT_EQ(info["cp"].size(), 9);
    EXPECT_EQ(info["state"].toInt(), 0);
    EXPECT_TRUE(recordOf(player.send("activ_single_getPrize"), 3203).isObject());

    // Both heroes of the first pair are added. That lights the pair, [1,1,1], and gives the 10
    // points which make the first prize ready.
    player.edit([](Call& call) {
        Heroes heroes(call);
        heroes.add(600001);
        heroes.add(600000);
    });
    info = recordOf(player.send("activ_single_getInfo"), 3201);
    EXPECT_EQ(info["exp"].toInt(), 10);
    EXPECT_EQ(info["cp"][0].json(), "[1,1,1]");
    EXPECT_EQ(info["state"].toInt(), 1);
    const Value taken = recordOf(player.send("activ_single_getPrize"), 3202);
    EXPECT_EQ(taken["reward"].toText(), "obj#203004#1;coin#10000");
    EXPECT_EQ(taken["count"].toInt(), 30);
    // The next prize is not ready with the same 10 points, so asking again at once gets the
    // refusal.
    EXPECT_TRUE(recordOf(player.send("activ_single_getPrize"), 3203).isObject());
    // The seasonal page keeps its prizes apart.
    EXPECT_EQ(recordOf(player.send("activ_christmas_getInfo"), 3601)["state"].toInt(), 1);
}

TEST(EventPagesServer, TheLevelRankingMailsThePrizeOfTheLastPlaceAfterItsRun)
{
    startManualClock();
    World world(serverOptions());
    WirePlayer player(world, kVeteran);
    const Value ranking = recordOf(player.send("activ_levelRank_list"), 3002);
    EXPECT_EQ(ranking["levelRankList"][0]["level"].toInt(), 45);
    EXPECT_EQ(ranking["playerLevelRank"].toInt(), 3);
    EXPECT_EQ(recordOf(player.send("activ_levelRank_config"), 3001)["levelRankConfig"].size(), 5);

    // Only the difference is checked, so mail that the veteran already has does not matter.
    const int mails = player.send("mail_getList")["list"].size();
    Clock::advance(4 * kDayMs);
    player.send("activ_levelRank_list");
    const Value list = player.send("mail_getList")["list"];
    // Fatal if the prize did not arrive, as the check after it would then say nothing about a
    // second one.
    ASSERT_EQ(list.size(), mails + 1);
    // Asked once more after the run, the ranking must not send the prize again.
    player.send("activ_levelRank_list");
    EXPECT_EQ(player.send("mail_getList")["list"].size(), mails + 1);
}

} // namespace
} // namespace vaq::test
