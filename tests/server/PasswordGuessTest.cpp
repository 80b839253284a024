// Wrong passwords: many guessers at one account hold up nobody else, and slow down only the guessing.
#include "platform/Clock.h"
#include "server/frame/Secrets.h"
#include "server/frame/Tries.h"
#include "tests/support/LoopbackPlayer.h"
#include "tests/support/Patience.h"
#include "tests/support/Sanitized.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/resource.h>
#include <thread>

namespace vaq::test {
namespace {
using namespace server;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kGuessers = 50;
constexpr int kAskedWhileGuessed = 15;
constexpr int kHashesTimed = 3;
constexpr int kPlayerInfo = 201;
constexpr int kRegistered = 101;
constexpr int kWrongPassword = 105;
constexpr int kLoggedIn = 110;
constexpr int kCannotLogInNow = 111;
constexpr int kLoginCodes[] = {kRegistered, kWrongPassword, kLoggedIn, kCannotLogInNow};

int loginCode(const Value& reply)
{
    for (const int code : kLoginCodes) {
        if (!recordOf(reply, code).isMissing())
            return code;
    }
    return 0;
}

struct OthersWait {
    Clock::duration median{};
    int unanswered = 0;
};

std::string millis(Clock::duration duration)
{
    return fmt::format("{} ms", std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

// What one password's hash takes on this machine as it is loaded now, the least of a few: held up by the hashes of
// others, another player would wait at least that.
Clock::duration oneHash()
{
    Clock::duration least = Clock::duration::max();
    for (int i = 0; i < kHashesTimed; ++i) {
        const Clock::time_point start = Clock::now();
        hashPassword(kPassword, false);
        least = std::min(least, Clock::now() - start);
    }
    return least;
}

// Another player's median wait beside a time that holds a hash, both told.
void expectNotHeldUp(const OthersWait& waited, Clock::duration hash, const char* what = "a hash")
{
    EXPECT_LT(waited.median, hash) << "another waited " << millis(waited.median) << ", " << what << " " << millis(hash);
    EXPECT_EQ(waited.unanswered, 0) << "requests of another player timed out";
    fmt::print("another waited {}, {} {}\n", millis(waited.median), what, millis(hash));
}

// Until the first answer to the crowd shows that it is at work: how long that takes on a loaded machine tells nothing.
// The crowd then has a moment to grow.
void awaitCrowd(const std::function<bool()>& isAnswered, Clock::duration growth = 200ms)
{
    const auto deadline = Clock::now() + kHangPatience;
    while (!isAnswered()) {
        ASSERT_LT(Clock::now(), deadline) << "the crowd never got an answer";
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(growth);
}

// How long another player waits for its own requests meanwhile.
OthersWait askMeanwhile(LoopbackPlayer& other)
{
    std::vector<Clock::duration> waits;
    OthersWait waited;
    for (int i = 0; i < kAskedWhileGuessed; ++i) {
        const Clock::time_point start = Clock::now();
        const auto reply = other.send("player_getInfo", {0});
        waits.push_back(Clock::now() - start);
        waited.unanswered += reply && !recordOf(*reply, kPlayerInfo).isMissing() ? 0 : 1;
    }
    std::ranges::nth_element(waits, waits.begin() + kAskedWhileGuessed / 2);
    waited.median = waits[kAskedWhileGuessed / 2];
    return waited;
}

TEST(PasswordGuessing, FiftyGuessersAtOneAccountHoldUpNoOtherPlayer)
{
    Options options = serverOptions();
    options.cheapHashes = false; // each check costs what it does in play
    const LocalServer server(options);
    const LoopbackPlayer owner(server, "owner");
    LoopbackPlayer other(server, "other");
    ASSERT_FALSE(other.session.empty());
    const Clock::duration hash = oneHash();

    std::atomic<bool> isDone = false;
    std::atomic<int> checked = 0; // guesses that were answered as wrong, so were hashed
    std::vector<std::jthread> guessers;
    for (int i = 0; i < kGuessers; ++i) {
        guessers.emplace_back([&, i] {
            for (int n = 0; !isDone; ++n) {
                const auto reply =
                    askOverLoopback(server, "account_login", {"owner", fmt::format("guess-{}-{}", i, n), "yor5", ""});
                if (reply && loginCode(*reply) == kWrongPassword)
                    ++checked;
            }
        });
    }
    awaitCrowd([&] { return checked > 0; });

    const OthersWait waited = askMeanwhile(other);
    isDone = true;
    guessers.clear();

    expectNotHeldUp(waited, hash);
    // The first wait holds every guesser, and each later one twice as long.
    EXPECT_LE(checked, PasswordTries::kFreeTries + 3);
}

// Each try at one account waits for the one before it, for a check of a tenth of a second. A crowd there waits for
// its turns aside of the workers, and beyond a short line a try is refused at once rather than hold a worker.
TEST(PasswordGuessing, ACrowdOfLoginsAtOneAccountHoldsUpNoOtherPlayer)
{
    constexpr int kCrowd = 200;
    Options options = serverOptions();
    options.cheapHashes = false;
    const LocalServer server(options);
    const LoopbackPlayer owner(server, "owner");
    LoopbackPlayer other(server, "other");
    ASSERT_FALSE(other.session.empty());
    const Clock::duration hash = oneHash();

    std::atomic<bool> isDone = false;
    std::atomic<int> loggedIn = 0;
    std::vector<std::jthread> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        crowd.emplace_back([&] {
            while (!isDone) {
                const auto reply = askOverLoopback(server, "account_login", {"owner", kPassword, "yor5", ""});
                loggedIn += reply && loginCode(*reply) == kLoggedIn ? 1 : 0;
            }
        });
    }
    awaitCrowd([&] { return loggedIn > 0; });

    const OthersWait waited = askMeanwhile(other);
    isDone = true;
    crowd.clear();

    expectNotHeldUp(waited, hash);
    EXPECT_GT(loggedIn, 0) << "the crowd kept its own account out";
}

// Each first login of a new name costs a hash. A crowd of them larger than the server has workers waits for its
// turns aside, and beyond a bound on those waiting a login is refused at once rather than hold a worker.
TEST(PasswordGuessing, AFloodOfFirstLoginsHoldsUpNoOtherPlayer)
{
    // There making each new player takes many times as long under the world's lock, which the others then wait for.
    if (kIsSanitized)
        GTEST_SKIP() << "timed only without the sanitizers";
    // Twice the most workers that the server starts on this machine.
    const int flood = 2 * 4 * static_cast<int>(std::max(8U, std::thread::hardware_concurrency()));
    Options options = serverOptions();
    options.cheapHashes = false;
    const LocalServer server(options);
    LoopbackPlayer other(server, "other");
    ASSERT_FALSE(other.session.empty());

    std::atomic<bool> isDone = false;
    std::mutex mutex;
    std::vector<Clock::duration> made; // the waits of the newcomers that were let in
    std::vector<std::jthread> newcomers;
    for (int i = 0; i < flood; ++i) {
        newcomers.emplace_back([&, i] {
            for (int n = 0; !isDone; ++n) {
                const Clock::time_point start = Clock::now();
                const auto reply =
                    askOverLoopback(server, "account_login", {fmt::format("new-{}-{}", i, n), "pw", "", ""});
                if (reply && loginCode(*reply) == kLoggedIn) {
                    const std::scoped_lock lock(mutex);
                    made.push_back(Clock::now() - start);
                }
            }
        });
    }
    awaitCrowd(
        [&] {
            const std::scoped_lock lock(mutex);
            return !made.empty();
        },
        500ms);

    const OthersWait waited = askMeanwhile(other);
    isDone = true;
    newcomers.clear();

    ASSERT_FALSE(made.empty());
    std::ranges::nth_element(made, made.begin() + std::ssize(made) / 2);
    // Each newcomer waited for its hash, at the least; the other player, who needs none, must not wait alike.
    expectNotHeldUp(waited, made[made.size() / 2], "a newcomer");
}

// On the server's clock: wrong tries in a row make the account wait, never for long, and its owner then gets in.
TEST(PasswordGuessing, WrongTriesInARowMakeTheAccountWaitALittleLongerEachTime)
{
    vaq::Clock::useManual(1'700'000'000'000);
    World world(serverOptions());
    WirePlayer(world, "owner");
    const auto login = [&](const std::string& password) {
        return loginCode(WirePlayer(world, "owner", password).loginReply);
    };

    for (int i = 0; i < PasswordTries::kFreeTries; ++i)
        ASSERT_EQ(login("guess"), kWrongPassword) << "free try " << i;
    EXPECT_EQ(login(kPassword), kLoggedIn) << "a few wrong tries cost nothing";

    for (int i = 0; i <= PasswordTries::kFreeTries; ++i)
        ASSERT_EQ(login("guess"), kWrongPassword);
    int64_t wait = PasswordTries::kFirstWaitMs;
    for (int round = 0; round < 8; ++round) {
        EXPECT_EQ(login(kPassword), kCannotLogInNow) << "round " << round;
        EXPECT_EQ(login("guess"), kCannotLogInNow) << "a try while waiting is not checked";
        vaq::Clock::advance(wait - 1);
        EXPECT_EQ(login("guess"), kCannotLogInNow) << "round " << round;
        vaq::Clock::advance(1);
        EXPECT_EQ(login("guess"), kWrongPassword) << "round " << round;
        wait = std::min(2 * wait, PasswordTries::kLongestWaitMs);
    }
    EXPECT_EQ(wait, PasswordTries::kLongestWaitMs);
    vaq::Clock::advance(wait);
    EXPECT_EQ(login(kPassword), kLoggedIn) << "after the longest wait";
    EXPECT_EQ(login("guess"), kWrongPassword) << "the right password starts the count again";
    EXPECT_EQ(login(kPassword), kLoggedIn);
}

// Over loopback: the waits run on the server's steady clock, so a wall clock moved back an hour at each wait adds
// nothing to them, and the owner gets in once the longest of them has run.
TEST(PasswordGuessing, AWallClockMovedBackMakesNoWaitLonger)
{
    constexpr int64_t kHourMs = 3'600'000;
    vaq::Clock::useManual(1'700'000'000'000);
    const LocalServer server(serverOptions());
    const LoopbackPlayer owner(server, "owner");
    ASSERT_FALSE(owner.session.empty());
    const auto login = [&](const std::string& password) {
        return loginCode(askOverLoopback(server, "account_login", {"owner", password, "yor5", ""}).value_or(Value()));
    };

    for (int i = 0; i <= PasswordTries::kFreeTries; ++i)
        ASSERT_EQ(login("guess"), kWrongPassword);
    for (int64_t wait = PasswordTries::kFirstWaitMs; wait < PasswordTries::kLongestWaitMs; wait *= 2) {
        vaq::Clock::useManual(vaq::Clock::epoch() - kHourMs);
        EXPECT_EQ(login(kPassword), kCannotLogInNow) << "a wait of " << wait << " ms";
        vaq::Clock::advance(wait);
        EXPECT_EQ(login("guess"), kWrongPassword) << "after a wait of " << wait << " ms";
    }
    vaq::Clock::useManual(vaq::Clock::epoch() - kHourMs);
    EXPECT_EQ(login(kPassword), kCannotLogInNow);
    vaq::Clock::advance(PasswordTries::kLongestWaitMs);
    EXPECT_EQ(login(kPassword), kLoggedIn) << "after the longest wait";
}

// Registering a name that is taken tries no password, so it makes its owner wait for nothing.
TEST(PasswordGuessing, RegisteringATakenNameIsNoWrongTry)
{
    constexpr int kNameTaken = 102;
    vaq::Clock::useManual(1'700'000'000'000);
    World world(serverOptions());
    WirePlayer(world, "owner");
    for (int i = 0; i <= PasswordTries::kFreeTries + 1; ++i) {
        const Value reply =
            Value::parse(world.answer(wireQuery("account_register", {"owner", "guess", "", ""}, 1))).value();
        ASSERT_FALSE(recordOf(reply, kNameTaken).isMissing()) << "try " << i;
    }
    EXPECT_EQ(loginCode(WirePlayer(world, "owner").loginReply), kLoggedIn);
}

// Tries at a name that only looks like the owner's are no tries at the owner's account: a look-alike is refused
// unchecked, and a Thai name that a reader tells apart is an account of its own.
TEST(PasswordGuessing, TriesAtALookAlikeNameMakeNoOwnerWait)
{
    const std::pair<const char*, const char*> kLookAlikes[] = {
        {"ดาว", "ตาว"}, {"Ilse", "llse"}, {"paypal", "p\u0430ypal"}};
    vaq::Clock::useManual(1'700'000'000'000);
    World world(serverOptions());
    for (const auto& [owner, other] : kLookAlikes) {
        WirePlayer(world, owner);
        for (int i = 0; i <= 2 * PasswordTries::kFreeTries; ++i)
            WirePlayer(world, other, fmt::format("guess-{}", i));
        EXPECT_EQ(loginCode(WirePlayer(world, owner).loginReply), kLoggedIn) << owner << " after tries as " << other;
    }
}

// The first logins of one new name at the same time make one account, whose password the others do not have.
// Spelt alike or not: SARA AM, NIKHAHIT with SARA AA, and the tone mark after NIKHAHIT.
TEST(PasswordGuessing, FirstLoginsOfOneNameAtOnceMakeOneAccount)
{
    constexpr int kRacers = PasswordTries::kFreeTries + 1; // so that the wrong ones make nobody wait
    const std::string spellings[] = {"\u0E19\u0E49\u0E33", "\u0E19\u0E49\u0E4D\u0E32", "\u0E19\u0E4D\u0E49\u0E32"};
    const auto spelling = [&](size_t i) { return spellings[i % std::size(spellings)]; };
    World world(serverOptions());
    std::vector<int> codes(kRacers);
    std::vector<int64_t> ids(kRacers);
    {
        std::vector<std::jthread> racers;
        for (int i = 0; i < kRacers; ++i) {
            racers.emplace_back([&, i] {
                const WirePlayer racer(world, spelling(i), fmt::format("password-{}", i));
                codes[i] = loginCode(racer.loginReply);
                ids[i] = racer.id;
            });
        }
    }
    const auto winner = std::ranges::find(codes, kLoggedIn);
    ASSERT_NE(winner, codes.end());
    EXPECT_EQ(std::ranges::count(codes, kWrongPassword), kRacers - 1);
    const size_t index = static_cast<size_t>(winner - codes.begin());
    const WirePlayer again(world, spelling(index + 1), fmt::format("password-{}", index));
    EXPECT_EQ(again.id, ids[index]);
}

int64_t peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A hash takes 64 MiB; fifty at once would take over three GiB.
TEST(PasswordGuessing, ACrowdOfLoginsAtOnceHashesOnlyAFewAtATime)
{
    constexpr int kCrowd = 50;
    constexpr int64_t kHashKb = 64 * 1024;
    constexpr int64_t kMostGrowthKb = 6 * kHashKb;
    Options options = serverOptions();
    options.cheapHashes = false;
    World world(options);
    const int64_t before = peakMemoryKb();
    std::atomic<int> loggedIn = 0;
    {
        std::vector<std::jthread> crowd;
        for (int i = 0; i < kCrowd; ++i)
            crowd.emplace_back(
                [&, i] { loggedIn += WirePlayer(world, fmt::format("crowd{}", i)).session.empty() ? 0 : 1; });
    }
    EXPECT_EQ(loggedIn, kCrowd);
    EXPECT_LT(peakMemoryKb() - before, kMostGrowthKb);
}

} // namespace
} // namespace vaq::test
