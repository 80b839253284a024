// A wall clock moved back, against a whole server over loopback: what is paid once a day is not paid again, a day's
// count is not taken back and goes on once the clock passes it, and a wait that had begun ends within its own length.
#include "platform/Clock.h"
#include "server/World.h"
#include "server/campaign/Campaign.h"
#include "server/model/Days.h"
#include "server/model/Events.h"
#include "server/model/Heroes.h"
#include "server/model/Role.h"
#include "server/pvp/Tournament.h"
#include "tests/support/LoopbackPlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;
/// The edition's midnight (UTC+7) that starts 2026-01-04, the fourth day of the treasure's week: it stays open for
/// the three days that the steps below reach.
constexpr int64_t kMidnight = 1'767'459'600'000;
constexpr int64_t kHalfPastEleven = kMidnight + 23 * kHourMs + 30 * kMinuteMs;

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
constexpr int kTreePaid = 2304;
constexpr int kGoddessTooSoon = 2804;
constexpr int kSpun = 1;
constexpr int kPractising = 600006;
constexpr int kPracticeStarted = 407;
constexpr int kHeroBusy = 607;
constexpr int kEscort = 1000001;
constexpr int kJobStarted = 606;
constexpr int kNoJobFinished = 612;
constexpr int kInn = 1; // three free recruits a day, ten minutes apart
constexpr int kWithGold = 2;
constexpr int kRecruited = 1509;
constexpr int kRecruitList = 1510;
constexpr int kRecruitIsFree = 0;
constexpr int kChatRoom = 1;
constexpr int kRareBook = 201011;
constexpr int kFirstRound = 801001;
constexpr int kDeployment = 900004; // three counts of five seconds, after the round's three fights
constexpr int kStationed = 707;
constexpr int kBracket = 3402;
constexpr int kBetTaken = 3404;
constexpr int kBettingClosed = 3408;

/// Moves only the wall clock, as a player who sets the device's time does; the steady clock stays.
void moveWallClock(int64_t ms)
{
    Clock::useManual(Clock::epoch() + ms);
}

Value ask(LoopbackPlayer& player, const std::string& method, const std::vector<Value>& arguments = {})
{
    return player.send(method, arguments).value_or(Value());
}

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

struct Wait {
    const char* name;
    int64_t length;
    /// What the screen of the wait asks when it opens: the server keeps what a request that it refuses changed.
    const char* look;
    std::function<bool(LoopbackPlayer&)> start;
    /// Tries what the wait holds back; answers whether it went through.
    std::function<bool(LoopbackPlayer&)> tryAgain;
    /// Brings the veteran to where the wait may start.
    std::function<void(Call&)> prepare = [](Call&) {};
};

const Wait kWaits[] = {
    {"the slot machine's coin spin", 10 * kMinuteMs, "activ_tigerMachine_getInfo",
        [](LoopbackPlayer& player) { return ask(player, "activ_tigerMachine_use", {0})["state"].toInt() == kSpun; },
        [](LoopbackPlayer& player) { return ask(player, "activ_tigerMachine_use", {0})["state"].toInt() == kSpun; }},
    {"the coin tree's growing", 10 * kMinuteMs, "activ_coinTree_info",
        [](LoopbackPlayer& player) { return ask(player, "activ_coinTree_info").isArray(); },
        [](LoopbackPlayer& player) {
            return recordOf(ask(player, "activ_coinTree_getIncome", {20, 0}), kTreePaid).isObject();
        }},
    {"the goddess's interval between offerings", kHourMs, "activ_goddess_getInfo",
        [](LoopbackPlayer& player) {
            const Value reply = ask(player, "activ_goddess_operate");
            return !reply.isNull() && recordOf(reply, kGoddessTooSoon).isMissing();
        },
        [](LoopbackPlayer& player) {
            return recordOf(ask(player, "activ_goddess_operate"), kGoddessTooSoon).isMissing();
        }},
    {"a hero's practice", 40 * kMinuteMs, "champion_getAll",
        [](LoopbackPlayer& player) {
            return ask(player, "champion_practice", {kPractising, 5, 0})["msg"].toInt() == kPracticeStarted;
        },
        [](LoopbackPlayer& player) {
            return ask(player, "champion_practice", {kPractising, 5, 0})["msg"].toInt() != kHeroBusy;
        }},
    {"a hero's job", 30 * kMinuteMs, "job_info",
        [](LoopbackPlayer& player) {
            const Value hero = ask(player, "job_info")["champList"][0]["championId"];
            return recordOf(ask(player, "job_start", {kEscort, hero.toText(), 0}), kJobStarted).isObject();
        },
        [](LoopbackPlayer& player) { return ask(player, "job_finishBatch")["msg"].toInt() != kNoJobFinished; }},
    {"the free recruit's cool-down", 10 * kMinuteMs, "shop_getList",
        [](LoopbackPlayer& player) {
            return recordOf(ask(player, "shop_heroToken_buy", {kInn, kWithGold}), kRecruited).isObject();
        },
        [](LoopbackPlayer& player) {
            const Value offers = recordOf(ask(player, "shop_getList"), kRecruitList)["list"];
            return offers[0]["heroToken"]["freeStatus"].toInt() == kRecruitIsFree;
        }},
    {"the rest in the chat room", 5 * kMinuteMs, "chat_getRooms",
        [](LoopbackPlayer& player) { return ask(player, "chat_joinRoom", {kChatRoom})["state"].toInt() == 1; },
        [](LoopbackPlayer& player) {
            return ask(player, "chat_getMsg", {kChatRoom, ""}).has("rSp");
        }},
    {"the regulars' silence in the chat room", 45'000, "chat_getRooms",
        [](LoopbackPlayer& player) {
            return ask(player, "chat_getMsg", {kChatRoom, ""})["msgs"].size() > 0;
        },
        [](LoopbackPlayer& player) {
            return ask(player, "chat_getMsg", {kChatRoom, ""})["msgs"].size() > 0;
        }},
    {"the star of the rare-book robberies", 2 * kHourMs, "snatch_getRecords",
        [](LoopbackPlayer& player) { return ask(player, "snatch_getTarget", {kRareBook})["hasStar"].toInt() == 0; },
        [](LoopbackPlayer& player) { return ask(player, "snatch_getTarget", {kRareBook})["hasStar"].toInt() == 1; },
        [](Call& call) { call.state("rob").set("starAt", call.now + 2 * kHourMs); }}, // as a robbery with it leaves it
    {"a deployment's counts", 3 * 5'000, "adv_curRound",
        [](LoopbackPlayer& player) {
            return recordOf(ask(player, "adv_deployTask", {kDeployment, 600001}), kStationed).isObject();
        },
        [](LoopbackPlayer& player) {
            return ask(player, "adv_curRound")["taskinfo"][std::to_string(kDeployment)]["num"].toInt() == 3;
        },
        [](Call& call) {
            Campaign campaign(call);
            campaign.enter(kFirstRound, 1);
            for (int task = kDeployment - 3; task < kDeployment; ++task)
                campaign.endTask(call.tables.row("adventure_task", task));
        }},
};

TEST(ClockMovedBack, AWaitThatHadBegunEndsWithinItsOwnLength)
{
    for (const Wait& wait : kWaits) {
        SCOPED_TRACE(wait.name);
        Clock::useManual(kHalfPastEleven);
        LocalServer server(serverOptions());
        LoopbackPlayer player(server, kVeteran);
        server.world().edit(kVeteran, wait.prepare);
        ASSERT_TRUE(wait.start(player));
        moveWallClock(-kHourMs);
        ask(player, wait.look);
        EXPECT_FALSE(wait.tryAgain(player)) << "the wait was not over";
        Clock::advance(wait.length);
        EXPECT_TRUE(wait.tryAgain(player)) << "kept waiting for the clock to come back";
    }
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

} // namespace
} // namespace vaq::test
