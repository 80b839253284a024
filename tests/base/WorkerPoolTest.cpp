/*
 * Checks that WorkerPool runs work on its own threads and that Pending brings the result or the
 * exception back to the one who asked. A Gate holds jobs in the middle of their run, so a test can
 * look at the pool in a known state and then let them go on. The order is to wait for arrivals,
 * check, open the gate and then collect the results.
 */
#include "base/WorkerPool.h"
#include "tests/support/Gate.h"

#include <gmock/gmock.h>

#include <set>

namespace vaq::test {
namespace {

using namespace std::chrono_literals;

// For things that must not happen. A passing test waits this out in full, so it is kept short.
constexpr auto kNoTime = 50ms;

// The deadline for things that must happen. It counts from the call, so each wait asks for a new
// one.
auto inTime()
{
    return std::chrono::steady_clock::now() + Gate::kPatience;
}

} // namespace

TEST(WorkerPool, RunsOffTheCallerOnItsThreadsAndNoMoreAtOnce)
{
    WorkerPool pool(3);
    Gate gate;
    std::vector<Pending<std::thread::id>> results;
    for (int job = 0; job < 5; ++job)
        results.push_back(Pending<std::thread::id>::run(pool, [&gate] {
            gate.pass();
            return std::this_thread::get_id();
        }));
    // Three of the five jobs fill the three threads and stay at the gate, so a fourth arrival
    // would mean a thread too many.
    EXPECT_TRUE(gate.awaitArrivals(3));
    EXPECT_FALSE(gate.awaitArrivals(4, kNoTime));
    EXPECT_FALSE(results[0].isReady());
    EXPECT_FALSE(results[0].waitUntil(std::chrono::steady_clock::now() + kNoTime)) << "waits only until its deadline";

    gate.open();
    std::set<std::thread::id> threads;
    for (auto& result : results) {
        ASSERT_TRUE(result.waitUntil(inTime()));
        threads.insert(result.take());
        EXPECT_FALSE(result.valid());
    }
    // Exactly three: the gate held three jobs at once, which takes three threads, and the pool has
    // no more.
    EXPECT_EQ(threads.size(), 3u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

// More failures than threads: each comes back to the one who asked, and the threads go on.
TEST(WorkerPool, WhatWorkThrowsComesBackAndTheThreadsGoOn)
{
    WorkerPool pool(2);
    const std::vector<std::function<int()>> failing{
        []() -> int { throw std::runtime_error("out of paper"); },
        []() -> int { throw std::bad_alloc(); },
        []() -> int { throw 7; },
    };
    std::vector<Pending<int>> results;
    for (const auto& work : failing) {
        // Posted work has no Pending to carry its exception, so the pool itself must swallow it.
        // With the three below, six failures pass through two threads.
        pool.post([] { throw std::runtime_error("unheard"); });
        results.push_back(Pending<int>::run(pool, work));
    }
    auto sound = Pending<int>::run(pool, [] { return 42; });
    ASSERT_TRUE(sound.waitUntil(inTime()));
    EXPECT_EQ(sound.take(), 42);
    for (auto& result : results)
        ASSERT_TRUE(result.waitUntil(inTime()));
    // take() throws the original exception with its type kept, even an int that is no
    // std::exception.
    EXPECT_THROW(results[0].take(), std::runtime_error);
    EXPECT_THROW(results[1].take(), std::bad_alloc);
    EXPECT_THROW(results[2].take(), int);
}

// Dropped before it starts, work is skipped; dropped while it runs, its result goes when it is done.
TEST(WorkerPool, AbandonedWorkIsSkippedOrItsResultDropped)
{
    WorkerPool pool(1);
    Gate gate;
    auto probe = std::make_shared<int>(1);
    const std::weak_ptr<int> result = probe;
    // The probe is moved into the job, which then owns it alone. The weak pointer can thus tell
    // when both the job and its result are gone.
    auto running = Pending<std::shared_ptr<int>>::run(pool, [&gate, probe = std::move(probe)] {
        gate.pass();
        return probe;
    });
    // Without this wait the first job might be abandoned before it starts, and would be skipped
    // instead of losing its result.
    ASSERT_TRUE(gate.awaitArrivals(1));
    bool queuedRan = false;
    auto queued = Pending<int>::run(pool, [&queuedRan] {
        queuedRan = true;
        return 2;
    });
    // Queued last on the single thread, so once it is done the abandoned job ahead of it has had
    // its turn.
    auto watcher = Pending<int>::run(pool, [] { return 3; });
    running.abandon();
    queued.abandon();
    EXPECT_FALSE(running.valid());

    gate.open();
    ASSERT_TRUE(watcher.waitUntil(inTime()));
    EXPECT_EQ(watcher.take(), 3);
    EXPECT_FALSE(queuedRan);
    EXPECT_TRUE(result.expired());
}

} // namespace vaq::test
