// A zone of many players: a request that one player may send over and over costs no more there than in a small
// zone, so that a flood of them holds up the others no more either.
#include "tests/support/WirePlayer.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;
using Clock = std::chrono::steady_clock;

constexpr int kCrowd = 1500;
constexpr int kTimings = 21;
// Looking at every player of the crowd costs a hundred times a request that looks at none.
constexpr double kMostTimesDearer = 20;
constexpr int kNameRefused = 204;
constexpr int kNotAllowed = -3;

struct Twin {
    const char* what;
    std::string method;
    std::vector<Value> dear;
    int dearCode; ///< what the dear request is answered with, each time
    std::vector<Value> cheap; ///< the same method, refused before it looks at anyone
    int cheapCode;
};

const Twin kTwins[] = {
    {"a taken role name", "player_changeNameAvatar", {"Taken", "boy_1.png", 1}, kNameRefused,
        {"Taken", "no-such-avatar.png", 1}, kNotAllowed},
};

int codeOf(const Value& reply)
{
    return (reply.isArray() ? reply.items().front() : reply)["msg"].toInt();
}

Clock::duration timed(WirePlayer& player, const std::string& method, const std::vector<Value>& arguments, int code)
{
    const Clock::time_point start = Clock::now();
    const Value reply = player.send(method, arguments);
    const Clock::duration took = Clock::now() - start;
    EXPECT_EQ(codeOf(reply), code) << method << " " << reply.json();
    return took;
}

Clock::duration median(std::vector<Clock::duration> durations)
{
    std::ranges::nth_element(durations, durations.begin() + static_cast<ptrdiff_t>(durations.size() / 2));
    return durations[durations.size() / 2];
}

TEST(CrowdedZone, RequestsSentOverAndOverCostWhatTheyCostInASmallZone)
{
    World world(serverOptions());
    WirePlayer taken(world, "taken");
    ASSERT_FALSE(recordOf(taken.send("player_changeNameAvatar", {"Taken", "boy_1.png", 1}), 201).isMissing());
    for (int i = 0; i < kCrowd; ++i)
        ASSERT_FALSE(WirePlayer(world, "crowd" + std::to_string(i)).session.empty());

    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.what);
        WirePlayer sender(world, "sender");
        // Taken in turns, so that a load on the machine weighs on both alike.
        std::vector<Clock::duration> dear;
        std::vector<Clock::duration> cheap;
        for (int i = 0; i < kTimings; ++i) {
            cheap.push_back(timed(sender, twin.method, twin.cheap, twin.cheapCode));
            dear.push_back(timed(sender, twin.method, twin.dear, twin.dearCode));
        }
        const double times = std::chrono::duration<double>(median(dear)).count()
            / std::max(std::chrono::duration<double>(median(cheap)).count(), 1e-9);
        EXPECT_LT(times, kMostTimesDearer) << "among " << kCrowd << " players";
    }
}

} // namespace
} // namespace vaq::test
