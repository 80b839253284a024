// A zone of a hundred thousand players, over loopback: each request that chooses among all of them answers as soon as
// in a small zone, and a peer that asks for one over and over holds up nobody else.
#include "server/LocalServer.h"
#include "tests/support/Crowd.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackPlayer.h"
#include "tests/support/Sanitized.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <span>
#include <thread>

namespace vaq::test {
namespace {
using namespace server;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 100'000;
constexpr int kBook = 201011;
// Under the sanitizers the server runs several times slower.
constexpr int kSlower = kIsSanitized ? 4 : 1;
constexpr auto kLongest = kSlower * 50ms;
constexpr auto kLongestHeld = kSlower * 200ms;
constexpr int kTimings = 5;
constexpr int kAskedWhileHeld = 10;
constexpr int kRankTaskIndex = 3; // of the first chain
constexpr int kRankTask = 1704;
constexpr int kChainRecord = 10;

struct Ask {
    const char* what;
    std::string method;
    std::vector<Value> arguments;
};

Clock::duration median(std::vector<Clock::duration> durations)
{
    std::ranges::nth_element(durations, durations.begin() + static_cast<ptrdiff_t>(durations.size() / 2));
    return durations[durations.size() / 2];
}

std::string millis(Clock::duration duration)
{
    return fmt::format("{} ms", std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

TEST(LargeZone, RequestsThatChooseAmongAllPlayersAnswerAtOnceAndHoldUpNobody)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    {
        World world(options);
        WirePlayer veteran(world, kVeteran);
        veteran.send("task_getInfo");
        veteran.edit([](Call& call) { call.state("taskChain1").set("index", kRankTaskIndex); });
    }
    const int64_t first = addCrowd(options.databaseFile, {.count = kPlayers, .book = kBook});
    const LocalServer server(options);
    LoopbackPlayer veteran(server, kVeteran);
    ASSERT_NE(veteran.id, 0);
    const auto task = veteran.send("task_getInfo");
    ASSERT_TRUE(task);
    ASSERT_EQ(recordOf(*task, kChainRecord)["nowTask"]["taskId"].toInt(), kRankTask) << "the chain asks for a place";

    const Ask asks[] = {
        {"the level ranking", "activ_levelRank_list", {}},
        {"a rob target", "snatch_getTarget", {kBook}},
        {"the chain at its ranking task", "task_getInfo", {}},
        {"the player's record, whose events badge counts the chain", "player_getInfo", {0}},
        {"another player's record", "player_getInfoById", {first}},
    };
    for (const Ask& ask : asks) {
        std::vector<Clock::duration> took;
        for (int i = 0; i < kTimings; ++i) {
            const Clock::time_point start = Clock::now();
            const auto reply = veteran.send(ask.method, ask.arguments);
            took.push_back(Clock::now() - start);
            ASSERT_TRUE(reply && reply->json().find("\"msg\":-") == std::string::npos)
                << ask.what << ": " << (reply ? reply->json() : "no reply");
        }
        EXPECT_LE(median(took), kLongest)
            << ask.what << " among " << kPlayers << " players took " << millis(median(took));
    }

    LoopbackPlayer other(server, "other");
    for (const Ask& ask : std::span(asks).first(2)) {
        std::atomic<bool> isDone = false;
        std::jthread peer([&] {
            LoopbackPlayer asker(server, "asker");
            while (!isDone)
                asker.send(ask.method, ask.arguments);
        });
        std::this_thread::sleep_for(100ms);
        Clock::duration longest{};
        for (int i = 0; i < kAskedWhileHeld; ++i) {
            const Clock::time_point start = Clock::now();
            EXPECT_TRUE(other.send("player_getInfo", {0}));
            longest = std::max(longest, Clock::now() - start);
        }
        isDone = true;
        EXPECT_LE(longest, kLongestHeld) << "while a peer asks for " << ask.what << ", another waited "
                                         << millis(longest);
    }
}

} // namespace
} // namespace vaq::test
