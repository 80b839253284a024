#include "platform/Timer.h"

#include "platform/Clock.h"

namespace vaq {

Timer::Timer(int64_t intervalMs, int repeatCount)
    : intervalMs_(intervalMs)
    , repeatCount_(repeatCount)
{
}

void Timer::start()
{
    if (!running())
        schedule(Clock::now() + intervalMs_);
}

void Timer::stop()
{
    Loop::clearTimeout(std::exchange(timeout_, 0));
}

void Timer::reset()
{
    stop();
    count_ = 0;
}

void Timer::restart()
{
    reset();
    start();
}

void Timer::schedule(int64_t dueAt)
{
    dueAt_ = dueAt;
    timeout_ = Loop::setTimeout(dueAt - Clock::now(), [this] { tick(); }); // the destructor clears it
}

void Timer::tick()
{
    timeout_ = 0;
    if (++count_ < repeatCount_ || repeatCount_ == 0) {
        // Counting from the due time keeps a one-second timer from drifting by a frame each tick.
        const int64_t next = dueAt_ + intervalMs_;
        schedule(next > Clock::now() ? next : Clock::now() + intervalMs_);
    }
    ticked.emit();
}

} // namespace vaq
