// A wall clock moved back, against a whole server over loopback: a wait that had begun, stored as its start or its
// end, ends within its own length rather than when the clock comes back.
#include "server/World.h"
#include "server/campaign/Campaign.h"
#include "tests/server/ClockBack.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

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

// Back an hour, or a year after a visit with the clock that far ahead: a clock error, which the wait survives too.
constexpr int64_t kMovesBack[] = {kHourMs, 365 * kDayMs};

TEST(ClockMovedBack, AWaitThatHadBegunEndsWithinItsOwnLength)
{
    for (const int64_t back : kMovesBack) {
        for (const Wait& wait : kWaits) {
            SCOPED_TRACE(fmt::format("{}, back {} h", wait.name, back / kHourMs));
            Clock::useManual(kHalfPastEleven - kHourMs + back);
            LocalServer server(serverOptions());
            LoopbackPlayer player(server, kVeteran);
            server.world().edit(kVeteran, wait.prepare);
            ASSERT_TRUE(wait.start(player));
            moveWallClock(-back);
            ask(player, wait.look);
            EXPECT_FALSE(wait.tryAgain(player)) << "the wait was not over";
            Clock::advance(wait.length);
            EXPECT_TRUE(wait.tryAgain(player)) << "kept waiting for the clock to come back";
        }
    }
}

// The inn's free recruits all taken while the clock stood a year ahead: once it is set right, the shop's count-down
// ends in a free recruit, rather than count down to a day that never comes.
TEST(ClockError, TheFreeRecruitsCountDownEndsInOne)
{
    constexpr int kFreeADay = 3;
    constexpr int64_t kYearMs = 365 * kDayMs;
    const auto innOffer = [](LoopbackPlayer& player) {
        return recordOf(ask(player, "shop_getList"), kRecruitList)["list"][0];
    };
    Clock::useManual(kMidnight + kYearMs + 9 * kHourMs);
    LocalServer server(serverOptions());
    LoopbackPlayer player(server, kVeteran);
    for (int i = 0; i < kFreeADay; ++i) {
        ASSERT_EQ(innOffer(player)["heroToken"]["freeStatus"].toInt(), kRecruitIsFree) << i;
        ASSERT_TRUE(recordOf(ask(player, "shop_heroToken_buy", {kInn, kWithGold}), kRecruited).isObject());
        Clock::advance(10 * kMinuteMs);
    }
    moveWallClock(-kYearMs);
    const int64_t shown = innOffer(player)["remMilliSecs"].toInt64();
    ASSERT_GT(shown, 0);
    Clock::advance(shown);
    EXPECT_EQ(innOffer(player)["heroToken"]["freeStatus"].toInt(), kRecruitIsFree) << "after " << shown << " ms";
    EXPECT_TRUE(recordOf(ask(player, "shop_heroToken_buy", {kInn, kWithGold}), kRecruited).isObject());
}
} // namespace
} // namespace vaq::test
