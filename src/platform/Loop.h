// What runs between frames: completions of I/O, posted calls and timers. Everything runs on the one thread.
#pragma once

#include "base/Signal.h"

#include <cstdint>
#include <optional>

namespace vaq {

class Loop {
public:
    using TimeoutId = uint64_t;

    /// Runs `work` in a later turn, never inside this call; if the clock set off the caller, it set off `work` too.
    static void post(Callback work);
    /// Runs `work` once, `delayMs` from now, as set off by the clock (ClockCause). The id is never 0.
    static TimeoutId setTimeout(int64_t delayMs, Callback work);
    static void clearTimeout(TimeoutId id);

    /// Emitted at the start of each turn; sources of real I/O look for finished work here.
    static Signal<>& polled();
    /// Counts real I/O under way, so that the main loop keeps polling and a test's clock waits for it.
    static void beginIo();
    static void endIo();
    static int pendingIo();

    /// Polls, then runs what was posted and what is due. An error in one call is reported and the rest go on.
    static void turn();
    static bool hasPosted();
    /// When the next timeout is due, on Clock::now.
    static std::optional<int64_t> nextDue();
};

} // namespace vaq
