// Lengths of time in milliseconds, the unit of the clocks, the timers and the wire.
#pragma once

#include <cstdint>

namespace vaq {

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60 * kSecondMs;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;

} // namespace vaq
