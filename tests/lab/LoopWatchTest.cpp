#include "tools/lab/LoopWatch.h"

#include "core/Service.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "tests/support/BareClient.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <optional>

namespace vaq::test {
namespace {
using namespace testing;

constexpr std::int64_t kPlayedMs = 3000;

struct Pace {
    const char* name;
    std::int64_t delayMs; ///< from a reply to the next request
    int touchEvery; ///< requests; 0 for none
    bool isCaught;
};

struct LoopWatchTest : TestWithParam<Pace>, BareClient {
    LoopWatchTest() { server.reply("player_status", "{}"); }
    // The next test's client starts with an empty queue.
    ~LoopWatchTest() override
    {
        isOver = true;
        server.release("{}");
        settle();
    }

    /// A client that asks again a while after each reply, as a count-down that keeps running out would. The test
    /// asks for it when that while is up, rather than a timeout, which the client would pace: the watch must catch
    /// whatever loop a client has.
    void ask()
    {
        if (GetParam().touchEvery > 0 && ++asked % GetParam().touchEvery == 0)
            watch.touched();
        Service::Instance().player_status([this](const std::string&) {
            if (!isOver)
                nextAt = Clock::now() + GetParam().delayMs;
        });
    }

    /// Stops at every moment due on the way, so that each request goes out at its own moment.
    void play(std::int64_t ms)
    {
        const std::int64_t end = Clock::now() + ms;
        for (settle(); Clock::now() < end; settle()) {
            if (nextAt && *nextAt <= Clock::now()) {
                nextAt.reset();
                ask();
                continue;
            }
            const std::int64_t due = std::min({end, Loop::nextDue().value_or(end), nextAt.value_or(end)});
            Clock::advance(std::max<std::int64_t>(due - Clock::now(), 1));
        }
    }

    LoopWatch watch{server};
    int asked = 0;
    bool isOver = false;
    std::optional<std::int64_t> nextAt;
};

TEST_P(LoopWatchTest, CatchesAMethodAskedTooOftenWithoutATouchAndBringsTheClientToRest)
{
    ask();
    play(kPlayedMs);
    const auto sent = std::ssize(server.requests());
    if (GetParam().isCaught) {
        EXPECT_THAT(watch.finding(), HasSubstr("player_status sent 11 times within 1000 ms"));
        EXPECT_EQ(sent, LoopWatch::kMostSends + 1) << "the requests after the loop was caught are stalled";
    } else {
        EXPECT_EQ(watch.finding(), "");
        EXPECT_GE(sent, kPlayedMs / std::max<std::int64_t>(GetParam().delayMs, 1)) << "the client asked all along";
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, LoopWatchTest,
    Values(Pace{"AtOnceWhileTheClockStandsStill", 0, 0, true}, Pace{"EveryNinetyMs", 90, 0, true},
        Pace{"TenTimesASecond", 100, 0, false}, Pace{"OnceASecond", 1000, 0, false},
        Pace{"TwentyASecondWithATouchEveryTenAsks", 50, 10, false}),
    [](const TestParamInfo<Pace>& info) { return info.param.name; });

} // namespace
} // namespace vaq::test
