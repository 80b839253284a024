// A zone of a hundred thousand players, over loopback: each request that chooses among all of them costs what it costs
// in a small zone, and a peer that asks for one over and over holds up nobody else more than there.
#include "server/LocalServer.h"
#include "tests/support/Crowd.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackPlayer.h"
#include "tests/support/SqlWork.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <span>
#include <thread>

namespace vaq::test {
namespace {
using namespace server;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 100'000;
// The same zone with a small crowd, to compare with in the same run.
constexpr int kFewPlayers = 100;
constexpr int kBook = 201011;
// A choice among all players takes a few lookups in the tallies, some more in the large zone: fewer steps than it has
// players more. One pass over the players takes several steps a player.
constexpr int64_t kMostStepsMore = kPlayers;
// Another's wait while a peer floods, in the large zone against the small one, asked in turn.
constexpr int kMostTimesHeld = 4;
constexpr int kTimings = 5;
constexpr int kAskedWhileHeld = 20;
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

// A zone of `players` and a veteran at the chain's ranking task, served; the first id of the crowd.
struct Zone {
    int players;
    ScratchFolder folder;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<LoopbackPlayer> veteran;
    int64_t first = 0;

    void open()
    {
        Options options = serverOptions();
        options.databaseFile = folder.path() + "/world.db";
        {
            World world(options);
            WirePlayer player(world, kVeteran);
            player.send("task_getInfo");
            player.edit([](Call& call) { call.state("taskChain1").set("index", kRankTaskIndex); });
        }
        first = addCrowd(options.databaseFile, {.count = players, .book = kBook});
        server = std::make_unique<LocalServer>(options);
        veteran = std::make_unique<LoopbackPlayer>(*server, kVeteran);
    }
};

// The same requests in a zone of a hundred and one of a hundred thousand, counted in the database's steps; the times
// are only told.
TEST(LargeZone, RequestsThatChooseAmongAllPlayersAnswerAtOnceAndHoldUpNobody)
{
    Zone small{.players = kFewPlayers};
    Zone large{.players = kPlayers};
    SqlWork work;
    for (Zone* zone : {&small, &large}) {
        zone->open();
        ASSERT_NE(zone->veteran->id, 0) << zone->players;
        const auto task = zone->veteran->send("task_getInfo");
        ASSERT_TRUE(task);
        ASSERT_EQ(recordOf(*task, kChainRecord)["nowTask"]["taskId"].toInt(), kRankTask)
            << "the chain asks for a place";
    }

    const auto asks = [](const Zone& zone) {
        return std::vector<Ask>{
            {"the level ranking", "activ_levelRank_list", {}},
            {"a rob target", "snatch_getTarget", {kBook}},
            {"the chain at its ranking task", "task_getInfo", {}},
            {"the player's record, whose events badge counts the chain", "player_getInfo", {0}},
            {"another player's record", "player_getInfoById", {zone.first}},
        };
    };
    for (size_t a = 0; a < asks(large).size(); ++a) {
        std::map<const Zone*, int64_t> steps;
        std::map<const Zone*, std::vector<Clock::duration>> took;
        for (int i = 0; i < kTimings; ++i) {
            for (const Zone* zone : {&small, &large}) {
                const Ask ask = asks(*zone)[a];
                work.take();
                const Clock::time_point start = Clock::now();
                const auto reply = zone->veteran->send(ask.method, ask.arguments);
                took[zone].push_back(Clock::now() - start);
                steps[zone] = std::max(steps[zone], work.take().steps);
                ASSERT_TRUE(reply && reply->json().find("\"msg\":-") == std::string::npos)
                    << ask.what << ": " << (reply ? reply->json() : "no reply");
            }
        }
        const char* what = asks(large)[a].what;
        EXPECT_LE(steps[&large], steps[&small] + kMostStepsMore)
            << what << " took " << steps[&large] << " steps among " << kPlayers << " players, " << steps[&small]
            << " among " << kFewPlayers;
        fmt::print("{}: {} ({} steps) among {}, {} ({} steps) among {}\n", what, millis(median(took[&small])),
            steps[&small], kFewPlayers, millis(median(took[&large])), steps[&large], kPlayers);
    }

    // A peer floods each zone at once, and another asks in each in turn, so that a loaded machine slows both alike.
    for (size_t a = 0; a < 2; ++a) {
        std::atomic<bool> isDone = false;
        std::vector<std::jthread> peers;
        std::map<const Zone*, std::unique_ptr<LoopbackPlayer>> others;
        for (const Zone* zone : {&small, &large}) {
            others[zone] = std::make_unique<LoopbackPlayer>(*zone->server, "other");
            peers.emplace_back([&, zone, ask = asks(*zone)[a]] {
                LoopbackPlayer asker(*zone->server, "asker");
                while (!isDone)
                    asker.send(ask.method, ask.arguments);
            });
        }
        std::this_thread::sleep_for(100ms);
        std::map<const Zone*, std::vector<Clock::duration>> waited;
        for (int i = 0; i < kAskedWhileHeld; ++i) {
            for (const Zone* zone : {&small, &large}) {
                const Clock::time_point start = Clock::now();
                EXPECT_TRUE(others[zone]->send("player_getInfo", {0}));
                waited[zone].push_back(Clock::now() - start);
            }
        }
        isDone = true;
        peers.clear();
        const char* what = asks(large)[a].what;
        EXPECT_LE(median(waited[&large]), kMostTimesHeld * median(waited[&small]))
            << "while a peer asks for " << what << ", another waited " << millis(median(waited[&large])) << " among "
            << kPlayers << ", " << millis(median(waited[&small])) << " among " << kFewPlayers;
        fmt::print("while a peer asks for {}: another waited {} among {}, {} among {}\n", what,
            millis(median(waited[&small])), kFewPlayers, millis(median(waited[&large])), kPlayers);
    }
}

} // namespace
} // namespace vaq::test
