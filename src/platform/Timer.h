// A repeating timer, meant to be a member: it stops when it is destroyed. For a single delay use Loop::setTimeout.
#pragma once

#include "platform/Loop.h"

namespace vaq {

class Timer {
public:
    /// With a `repeatCount` of 0 it ticks until stopped.
    explicit Timer(int64_t intervalMs, int repeatCount = 0);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Ticks missed while the application was held up are not made up for.
    Signal<> ticked;

    /// Does nothing while it runs.
    void start();
    void stop();
    /// Stops and sets the count back to 0.
    void reset();
    void restart();
    bool running() const { return timeout_ != 0; }

private:
    void schedule(int64_t dueAt);
    void tick();

    int64_t intervalMs_;
    int repeatCount_;
    int count_ = 0;
    int64_t dueAt_ = 0;
    Loop::TimeoutId timeout_ = 0;
};

} // namespace vaq
