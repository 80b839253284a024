/*
 * Keeps a background thread that ends the process once a test passes its deadline. The listener
 * writes the test's name and deadline under the lock as a test starts, clears the deadline as it
 * ends, and wakes the thread both times.
 */
#include "tests/HangWatch.h"

#include "tests/support/Patience.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <string>
#include <thread>

namespace vaq::test {
namespace {

using Steady = std::chrono::steady_clock;

// Ahead of the runner's time-out: the line has time to reach the runner's log.
constexpr std::chrono::seconds kSaidAhead{60};
constexpr auto kLongestTest = kRunnerTimeout - kSaidAhead;

struct Watch {
    std::mutex lock;
    std::condition_variable changed;
    std::string test;
    // Empty between tests; the thread then sleeps until it is notified.
    std::optional<Steady::time_point> deadline;
};

// Never destroyed: the thread outlives the statics.
Watch& watch()
{
    static auto* const own = new Watch;
    return *own;
}

[[noreturn]] void watchTheClock()
{
    // Signals meant for the test's own threads, which may wait for one, never come here.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    Watch& own = watch();
    std::unique_lock hold(own.lock);
    for (;;) {
        // Each wake, even a spurious one, comes back here and reads the deadline afresh, so a
        // finished test's deadline is not acted on.
        if (!own.deadline) {
            own.changed.wait(hold);
        } else if (Steady::now() < *own.deadline) {
            own.changed.wait_until(hold, *own.deadline);
        } else {
            std::fprintf(stderr, "%s has not ended after %lld s: something it waits for has no guard and hangs\n",
                own.test.c_str(), static_cast<long long>(kLongestTest.count()));
            std::fflush(nullptr);
            // Runs no static destructors or exit handlers, which could block on what the hung test
            // holds; streams are therefore flushed first.
            std::_Exit(EXIT_FAILURE);
        }
    }
}

class HangWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override
    {
        // The static starts one thread per process, at its first test. A fork copies only the
        // calling thread, so a thread started before a fork would be absent in the child.
        static const bool started = (std::thread(watchTheClock).detach(), true);
        (void)started;
        Watch& own = watch();
        const std::scoped_lock hold(own.lock);
        own.test = std::string(test.test_suite_name()) + "." + test.name();
        own.deadline = Steady::now() + kLongestTest;
        own.changed.notify_all();
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        Watch& own = watch();
        const std::scoped_lock hold(own.lock);
        own.deadline.reset();
        own.changed.notify_all();
    }
};

} // namespace

void watchForHangs()
{
    // The listener list takes ownership of the new listener.
    testing::UnitTest::GetInstance()->listeners().Append(new HangWatch);
}

} // namespace vaq::test
