// A wall clock moved back, against a whole server over loopback: what is paid once a day, a week or a round is not
// paid again, and a day's count is neither taken back nor held up once the clock passes it.
#include "server/World.h"
#include "server/model/Days.h"
#include "server/model/Events.h"
#include "server/model/Heroes.h"
#include "server/model/Role.h"
#include "server/pvp/Tournament.h"
#include "tests/server/ClockBack.h"
#include "tests/support/LogLines.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kPrizeList = 2001;
constexpr int kPrizeReceived = 2002;
constexpr int kWished = 2903;
constexpr int kLoggedInToday = 101;
constexpr int kAchievementClaimed = 2402;
constexpr int kDarmaInfo = 3501;
constexpr int kFreeTries = 3;
constexpr int kCoinTree = 3;
constexpr int kTreeStatus = 2301;
constexpr int kTroveState = 3301;
constexpr int kTroveRefreshes = 5;
constexpr int kBracket = 3402;
constexpr int kBetTaken = 3404;
constexpr int kBettingClosed = 3408;

struct Step {
    const char* when;
    int64_t move;
    int loginDays; ///< the login week's count
    bool isNewDay; ///< whether the daily allowances are there again
};
constexpr Step kSteps[] = {
    {"23:30", 0, 1, true},
    {"00:10, 40 minutes on", 40 * kMinuteMs, 2, true},
    {"23:10, the clock moved back an hour", -kHourMs, 2, false},
    {"00:10 again, an hour on", kHourMs, 2, false},
    {"00:10 of the day after", kDayMs, 3, true},
};

struct Daily {
    const char* name;
    /// Takes all of today's allowance; answers whether there was any.
    std::function<bool(LoopbackPlayer&, World&)> take;
};

const Daily kDailies[] = {
    {"the login week's prize",
        [](LoopbackPlayer& player, World&) {
            const int today = recordOf(ask(player, "login_getRewardList"), kPrizeList)["dailyLoginCount"].toInt();
            return recordOf(ask(player, "login_receive", {today}), kPrizeReceived).isObject();
        }},
    {"the wish",
        [](LoopbackPlayer& player, World&) {
            return recordOf(ask(player, "activ_wish_getPrize"), kWished).isObject();
        }},
    {"the dice of the morning",
        [](LoopbackPlayer& player, World& world) {
            world.edit(kVeteran, [](Call& call) {
                Role role(call);
                role.pay(Currency::Dice, role.amount(Currency::Dice));
            });
            return ask(player, "meet_getPlayerMeet")["action"].toInt() > 0;
        }},
    {"the treasure's refreshes",
        [](LoopbackPlayer& player, World&) {
            if (recordOf(ask(player, "activ_kingTrove_info", {0}), kTroveState)["count"].toInt() != kTroveRefreshes)
                return false;
            for (int i = 0; i < kTroveRefreshes; ++i)
                EXPECT_TRUE(recordOf(ask(player, "activ_kingTrove_info", {1}), kTroveState).isObject());
            return true;
        }},
    {"the daily achievement of logging in",
        [](LoopbackPlayer& player, World&) {
            return recordOf(ask(player, "achievement_getPrize", {kLoggedInToday}), kAchievementClaimed).isObject();
        }},
    {"the enlightenment's free tries",
        [](LoopbackPlayer& player, World& world) {
            int heroId = 0;
            int skillId = 0;
            world.edit(kVeteran, [&](Call& call) { // at its first level again, so that it may always rise
                Heroes heroes(call);
                Hero hero = heroes.all().front();
                heroId = hero.id;
                skillId = hero.skills.begin()->first;
                hero.skills[skillId] = 1;
                heroes.save(hero);
            });
            if (recordOf(ask(player, "activ_darma_info"), kDarmaInfo)["count"].toInt() != kFreeTries)
                return false;
            for (int i = 0; i < kFreeTries; ++i)
                EXPECT_TRUE(recordOf(ask(player, "activ_darma_skillUp", {heroId, skillId}), kDarmaInfo).isObject());
            return true;
        }},
    {"the coin tree's plantings",
        [](LoopbackPlayer& player, World& world) {
            const Value plantings = recordOf(ask(player, "activ_coinTree_info"), kTreeStatus)["dailyPlant"];
            if (plantings[0].toInt() < plantings[1].toInt() - 1) // the first may have been planted at once
                return false;
            world.edit(kVeteran, [&](Call& call) { eventState(call, kCoinTree).set("plantsUsed", plantings[1]); });
            return true;
        }},
    {"the challenges, filled once a day",
        [](LoopbackPlayer&, World& world) {
            bool isFull = false;
            world.edit(kVeteran, [&](Call& call) {
                Role role(call);
                isFull = role.amount(Meter::Challenges) >= role.cap(Meter::Challenges);
                role.pay(Meter::Challenges, role.amount(Meter::Challenges), kNotAllowed);
            });
            return isFull;
        }},
};

TEST(ClockMovedBack, ADayComesOnceAndItsCountGoesOnWhenTheClockPassesIt)
{
    Clock::useManual(kHalfPastEleven);
    LocalServer server(serverOptions());
    World& world = server.world();
    {
        LoopbackPlayer player(server, kVeteran);
        ASSERT_FALSE(player.session.empty());
        ask(player, "activ_wish_toggleActiveChampion", {600005});
        world.edit(kVeteran, [](Call& call) { Role(call).give(Currency::Coin, 1'000'000); });
    }
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.when);
        moveWallClock(step.move);
        LoopbackPlayer player(server, kVeteran); // each step logs in afresh
        ASSERT_FALSE(player.session.empty());
        EXPECT_EQ(recordOf(ask(player, "login_getRewardList"), kPrizeList)["dailyLoginCount"].toInt(), step.loginDays);
        for (const Daily& daily : kDailies) {
            EXPECT_EQ(daily.take(player, world), step.isNewDay) << daily.name;
            EXPECT_FALSE(daily.take(player, world)) << daily.name << ", taken twice in one day";
        }
    }
    LoopbackPlayer last(server, kVeteran);
    int paidDays = 0;
    const Value week = recordOf(ask(last, "login_getRewardList"), kPrizeList);
    for (const Value& received : week["received"].items())
        paidDays += received.toInt();
    EXPECT_EQ(paidDays, 3) << "one prize for each of the three days";
}

// A day may have been stored as text; a missing or unreadable one comes before every day.
TEST(ClockMovedBack, AStoredDayIsComparedAsANumber)
{
    constexpr int64_t kToday = 20'457;
    const struct {
        Value stored;
        bool isLater;
    } cases[] = {
        {Value(kToday - 1), true},
        {Value(kToday), false},
        {Value(kToday + 1), false},
        {Value("20457"), false},
        {Value("20458"), false},
        {Value("20456"), true},
        {Value(), true},
        {Value("soon"), true},
    };
    for (const auto& [stored, isLater] : cases)
        EXPECT_EQ(isLaterDay(kToday, stored), isLater) << stored.json();
}
// A clock moved back before the zone's first day stands on that day: a round of the slot machine (seven days open)
// never has more than its seven days left.
TEST(ClockMovedBack, AnEventsRoundKeepsItsLengthBeforeTheZonesFirstDay)
{
    constexpr int64_t kRoundDays = 7;
    Clock::useManual(kMidnight + kDayMs + 10 * kMinuteMs);
    LocalServer server(serverOptions());
    LoopbackPlayer player(server, kVeteran);
    EXPECT_LE(ask(player, "activ_tigerMachine_getInfo")["config"]["endTime"].toInt64(), kRoundDays * kDayMs);
    moveWallClock(-kHourMs);
    EXPECT_LE(ask(player, "activ_tigerMachine_getInfo")["config"]["endTime"].toInt64(), kRoundDays * kDayMs);
}

// An offering made while the clock stood an evening back does not take back the later day of the one before: the
// next day is no day without an offering, and costs no favour.
TEST(ClockMovedBack, TheGoddessCountsNoIdleDayForAClockMovedBack)
{
    Clock::useManual(kMidnight + kDayMs + 10 * kMinuteMs);
    LocalServer server(serverOptions());
    LoopbackPlayer player(server, kVeteran);
    ask(player, "activ_goddess_operate");
    moveWallClock(-3 * kHourMs);
    ask(player, "activ_goddess_getInfo");
    Clock::advance(kHourMs);
    const int favour = ask(player, "activ_goddess_operate")["exp"].toInt();
    ASSERT_GT(favour, 0);
    moveWallClock(kDayMs + 2 * kHourMs); // 00:10 of the day after the first offering's
    EXPECT_EQ(ask(player, "activ_goddess_getInfo")["exp"].toInt(), favour);
}

// The flash sale's day: a clock moved back from one day's sale into the evening sale of the day before neither sells
// a player the same offer again nor fills the zone's stock again.
TEST(ClockMovedBack, TheFlashSaleSellsOnceADayFromOneStock)
{
    constexpr int kPills = 1; // 50 in stock, for coins
    constexpr int kSold = 1;
    constexpr int kAlreadyBought = 4;
    const auto leftOfPills = [](LoopbackPlayer& player) {
        return ask(player, "activ_buy_getInfo")["props"][0]["number"].toInt();
    };
    Clock::useManual(kMidnight + kDayMs + 11 * kHourMs);
    LocalServer server(serverOptions());
    LoopbackPlayer player(server, kVeteran);
    ASSERT_EQ(ask(player, "activ_buy_use", {kPills})["state"].toInt(), kSold);
    const int left = leftOfPills(player);
    moveWallClock(-14 * kHourMs); // 21:00 of the day before
    EXPECT_EQ(leftOfPills(player), left);
    EXPECT_EQ(ask(player, "activ_buy_use", {kPills})["state"].toInt(), kAlreadyBought);
    moveWallClock(2 * kDayMs);
    EXPECT_EQ(ask(player, "activ_buy_use", {kPills})["state"].toInt(), kSold) << "the next day's sale";
    EXPECT_EQ(leftOfPills(player), left) << "from a full stock again";
}

// The ranking's prize comes once its week has ended, not when the clock goes back into the week before.
TEST(ClockMovedBack, TheRankingPaysItsWeekOnceTheWeekHasEnded)
{
    constexpr int64_t kWeekStarts = kMidnight - 3 * kDayMs;
    Clock::useManual(kWeekStarts + 10 * kMinuteMs);
    LocalServer server(serverOptions());
    LoopbackPlayer player(server, kVeteran);
    const auto mails = [&] { return ask(player, "mail_getList")["list"].size(); };
    ASSERT_TRUE(recordOf(ask(player, "activ_levelRank_list"), 3002).isObject());
    const int before = mails();
    for (const int64_t move : {-kHourMs, kHourMs}) {
        moveWallClock(move);
        ask(player, "activ_levelRank_list");
        EXPECT_EQ(mails(), before) << "the week has not ended";
    }
    moveWallClock(7 * kDayMs);
    ask(player, "activ_levelRank_list");
    ask(player, "activ_levelRank_list");
    EXPECT_EQ(mails(), before + 1);
}

int64_t coinsOf(World& world, const std::string& account)
{
    int64_t coins = 0;
    world.edit(account, [&](Call& call) { coins = Role(call).amount(Currency::Coin); });
    return coins;
}

// A bet on a tournament's winner pays once: a clock moved back from the next round into the betting of this one
// takes no second bet, and the round's end pays nothing again.
TEST(ClockMovedBack, ARoundOfTheTournamentTakesOneBetAndPaysItOnce)
{
    const int64_t roundStart = kHalfPastEleven - kHalfPastEleven % Tournament::kCycle + Tournament::kCycle;
    const auto at = [&](int64_t elapsed) { Clock::useManual(roundStart + elapsed); };
    const auto groupOne = [](LoopbackPlayer& player) {
        return recordOf(ask(player, "battle_getBattleInfo", {1}), kBracket);
    };
    constexpr int64_t kBetting = Tournament::kStart + Tournament::kSecond;
    constexpr int64_t kDecided = Tournament::kWinnerKnown + Tournament::kSecond;

    LocalServer server(serverOptions());
    LoopbackPlayer player(server, "gambler");
    server.world().edit("gambler", [](Call& call) { Role(call).give(Currency::Coin, 10'000); });
    at(kDecided);
    const int64_t winner = groupOne(player)["battleInfo"]["7"]["playerId"].toInt64();
    ASSERT_NE(winner, 0);
    at(kBetting);
    ASSERT_TRUE(recordOf(ask(player, "battle_betPlayer", {winner, 0}), kBetTaken).isObject());
    const int64_t staked = coinsOf(server.world(), "gambler");
    at(kDecided);
    groupOne(player);
    const int64_t paid = coinsOf(server.world(), "gambler");
    ASSERT_GT(paid, staked);

    at(Tournament::kCycle + kBetting);
    groupOne(player);
    at(kBetting);
    EXPECT_TRUE(recordOf(ask(player, "battle_betPlayer", {winner, 0}), kBettingClosed).isObject());
    at(kDecided);
    groupOne(player);
    EXPECT_EQ(coinsOf(server.world(), "gambler"), paid);
    at(Tournament::kCycle + kDecided);
    groupOne(player);
    EXPECT_EQ(coinsOf(server.world(), "gambler"), paid) << "no bet was made in the next round";
}

constexpr int64_t kYearMs = 365 * kDayMs;
constexpr const char* kClockError = "a clock error";

// One visit with the clock a year ahead, then the clock set right: what the visit took counts for the real day, so
// that day pays nothing twice, and the next real day pays every allowance as usual. Each value brought back is said
// once in the log, naming the player, and never again.
TEST(ClockError, AYearAheadComesBackAndTheNextRealDayPays)
{
    Clock::useManual(kHalfPastEleven);
    LocalServer server(serverOptions());
    World& world = server.world();
    int64_t id = 0;
    {
        LoopbackPlayer player(server, kVeteran);
        ASSERT_FALSE(player.session.empty());
        id = player.id;
        ask(player, "activ_wish_toggleActiveChampion", {600005});
        world.edit(kVeteran, [](Call& call) { Role(call).give(Currency::Coin, 1'000'000); });
        for (const Daily& daily : kDailies)
            daily.take(player, world);
    }
    moveWallClock(kYearMs);
    {
        LoopbackPlayer player(server, kVeteran);
        for (const Daily& daily : kDailies)
            EXPECT_TRUE(daily.take(player, world)) << daily.name << ", a year on";
    }
    moveWallClock(-kYearMs + 10 * kMinuteMs); // 23:40 of the first day
    testing::internal::CaptureStderr();
    {
        LoopbackPlayer player(server, kVeteran);
        EXPECT_EQ(recordOf(ask(player, "login_getRewardList"), kPrizeList)["dailyLoginCount"].toInt(), 2);
        for (const Daily& daily : kDailies)
            EXPECT_FALSE(daily.take(player, world)) << daily.name << ", paid twice on one real day";
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_GT(linesWith(log, kClockError), 0U);
    EXPECT_EQ(linesWith(log, kClockError), linesWith(log, fmt::format("of player {}", id))) << log;

    moveWallClock(40 * kMinuteMs); // 00:20 of the next real day
    testing::internal::CaptureStderr();
    {
        LoopbackPlayer player(server, kVeteran);
        EXPECT_EQ(recordOf(ask(player, "login_getRewardList"), kPrizeList)["dailyLoginCount"].toInt(), 3);
        for (const Daily& daily : kDailies)
            EXPECT_TRUE(daily.take(player, world)) << daily.name << ", on the next real day";
    }
    const std::string later = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(later, kClockError), 0U) << "said once: " << later;
}

// What the zone keeps by the day, fixed while the clock stood a year ahead: its calendar of events follows the real
// days once the clock is set right, the log names the zone once, and the flash sale sells on the next real day from
// a full stock.
TEST(ClockError, TheZonesCalendarFollowsTheRealDaysAgain)
{
    constexpr int64_t kRoundDays = 7;
    constexpr int kPills = 1;
    constexpr int kSold = 1;
    Clock::useManual(kMidnight + kYearMs + 11 * kHourMs);
    LocalServer server(serverOptions());
    LoopbackPlayer player(server, kVeteran);
    server.world().edit(kVeteran, [](Call& call) { Role(call).give(Currency::Coin, 1'000'000); });
    ask(player, "activ_tigerMachine_getInfo");
    const int stock = ask(player, "activ_buy_getInfo")["props"][0]["number"].toInt();
    ASSERT_EQ(ask(player, "activ_buy_use", {kPills})["state"].toInt(), kSold);
    moveWallClock(-kYearMs);
    testing::internal::CaptureStderr();
    int64_t before = ask(player, "activ_tigerMachine_getInfo")["config"]["endTime"].toInt64();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(log, kClockError), 1U) << log;
    EXPECT_EQ(linesWith(log, "of zone 1"), 1U) << log;
    EXPECT_LE(before, kRoundDays * kDayMs);
    int turns = 0;
    for (int day = 1; day <= 10; ++day) {
        moveWallClock(kDayMs);
        const int64_t left = ask(player, "activ_tigerMachine_getInfo")["config"]["endTime"].toInt64();
        if (before > kDayMs)
            EXPECT_EQ(left, before - kDayMs) << "on real day " << day;
        else
            ++turns;
        before = left;
    }
    EXPECT_GT(turns, 0) << "no round ended in ten real days";
    ask(player, "activ_buy_getInfo");
    moveWallClock(kDayMs);
    EXPECT_EQ(ask(player, "activ_buy_use", {kPills})["state"].toInt(), kSold) << "a real day's sale";
    EXPECT_EQ(ask(player, "activ_buy_getInfo")["props"][0]["number"].toInt(), stock - 1) << "from a full stock";
}

} // namespace
} // namespace vaq::test
