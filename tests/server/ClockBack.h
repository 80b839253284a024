// A wall clock that a player moves back, for tests against a whole server over loopback on the test's clock.
#pragma once

#include "platform/Clock.h"
#include "tests/support/LoopbackPlayer.h"

namespace vaq::test {

constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;
/// The edition's midnight (UTC+7) that starts 2026-01-04, the fourth day of a week of the events' runs: those that
/// rest on a run's seventh day stay open for the three days after it.
constexpr int64_t kMidnight = 1'767'459'600'000;
constexpr int64_t kHalfPastEleven = kMidnight + 23 * kHourMs + 30 * kMinuteMs;

/// Moves only the wall clock, as a player who sets the device's time does; the steady clock stays.
inline void moveWallClock(int64_t ms)
{
    Clock::useManual(Clock::epoch() + ms);
}

/// The reply, or nothing when none came.
inline Value ask(LoopbackPlayer& player, const std::string& method, const std::vector<Value>& arguments = {})
{
    return player.send(method, arguments).value_or(Value());
}

} // namespace vaq::test
