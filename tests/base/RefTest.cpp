/*
 * Checks how long objects live when callbacks point at them, and what signals and timers withstand
 * while they are firing. Counter is the common probe: its methods add to a total that belongs to
 * the test, so the total can still be read after the counter is gone. Time moves only when a test
 * advances Clock, and Loop::turn() then lets the timer act.
 */
#include "base/Signal.h"
#include "core/ViewData.h"
#include "platform/Clock.h"
#include "platform/Timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {

struct Counter : Object {
    explicit Counter(int& total, Signal<int>* listenTo = nullptr)
        : total(total)
    {
        if (listenTo)
            listenTo->connect(this, &Counter::add);
    }
    void add(int amount) { total += amount; }
    void addOne() { ++total; }
    int& total;
};

TEST(Ref, NullThrowsAndNamesTheClass)
{
    EXPECT_THAT(
        [] { Ref<Counter>()->addOne(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Counter")));
}

TEST(Ref, ACompletionKeepsItsOwnerAliveAndAListenerDoesNot)
{
    int total = 0;
    Signal<int> signal;
    auto counter = make<Counter>(total, &signal);
    const Weak<Counter> watcher = counter;
    // then() holds a strong reference, so the counter outlives the reset below until the
    // completion itself is dropped. The connection to the signal holds none, so the later emit of
    // 100 changes nothing.
    std::function<void(int)> completion = counter->then(&Counter::add);
    counter = nullptr;

    completion(5);
    EXPECT_EQ(total, 5);
    completion = nullptr;
    EXPECT_TRUE(watcher.expired());
    signal.emit(100);
    EXPECT_EQ(total, 5);
}

// As a screen keeps a part that calls back into the screen.
struct Keeper : Counter {
    using Counter::Counter;
    std::function<void(int)> partsCallback;
};

TEST(Ref, ACallbackThatTheOwnersPartsKeepDoesNotKeepItAlive)
{
    int total = 0;
    auto keeper = make<Keeper>(total);
    const Weak<Keeper> watcher = keeper;
    // The callback is stored in the very object it calls. With a strong reference, as from then(),
    // the keeper would hold itself and never be freed.
    keeper->partsCallback = keeper->whileAlive(&Keeper::add);
    const std::function<void(int)> copy = keeper->partsCallback;
    copy(2);
    EXPECT_EQ(total, 2);

    keeper = nullptr;
    EXPECT_TRUE(watcher.expired());
    copy(5);
    EXPECT_EQ(total, 2);
}

TEST(Signal, AMethodIsListedOnceAndMayIgnoreTheArguments)
{
    int total = 0;
    Signal<int> signal;
    const auto counter = make<Counter>(total, &signal);
    // The constructor has already connected add, so this adds no second entry: emitting 10 gives
    // 10 + 1 = 11, not 21. Disconnecting add then leaves addOne, which brings 12.
    signal.connect(counter, &Counter::add);
    signal.connect(counter, &Counter::addOne);
    signal.emit(10);
    EXPECT_EQ(total, 11);

    signal.disconnect(counter.get(), &Counter::add);
    signal.emit(10);
    EXPECT_EQ(total, 12);
}

TEST(Signal, AListenerMayRemoveOthersAndDestroyTheSignal)
{
    int total = 0;
    auto signal = std::make_unique<Signal<int>>();
    const auto removed = make<Counter>(total);
    // The signal is destroyed in the middle of its own emit, yet the last listener still runs and
    // adds 2. The removed counter must be passed over, or the total would be 3.
    signal->connect([&] {
        signal->disconnect(removed.get());
        signal.reset();
    });
    signal->connect(removed, &Counter::add);
    signal->connect([&](int amount) { total += 2 * amount; });
    signal->emit(1);
    EXPECT_EQ(total, 2);
}

TEST(Timer, KeepsItsBeatAndMayBeDestroyedInItsOwnTick)
{
    std::vector<int64_t> ticks;
    auto timer = std::make_unique<Timer>(1000);
    timer->ticked.connect([&] {
        ticks.push_back(Clock::now());
        if (ticks.size() == 3)
            timer.reset();
    });
    timer->start();
    for (int i = 0; i < 20; ++i) {
        Clock::advance(300);
        Loop::turn();
    }
    // Beats fall due at 1000, 2000 and 3000, and the steps of 300 notice them at 1200, 2100 and
    // 3000. Counting from the late tick at 1200 would move the second to 2400. The loop runs on to
    // 6000 to show that the destroyed timer stays silent.
    EXPECT_EQ(ticks, (std::vector<int64_t>{1200, 2100, 3000}));
}

TEST(ViewData, AccessIsChecked)
{
    int total = 0;
    const auto counter = make<Counter>(total);
    EXPECT_EQ(ViewData(counter).record<Counter>(), counter);
    EXPECT_EQ(ViewData("1,true").value().toText(), "1,true");
    // Asking for a record that is not there gives null, while asking for a callback that is not
    // there throws.
    EXPECT_FALSE(ViewData(7).record<Counter>());
    EXPECT_THROW(ViewData(7).get<Callback>(), std::logic_error);
    ViewData(counter->then(&Counter::addOne)).get<Callback>()();
    EXPECT_EQ(total, 1);
}

} // namespace
} // namespace vaq::test
