// The client's two clocks, in milliseconds. Tests switch to manual time and move it themselves.
#pragma once

#include <cstdint>

namespace vaq {

/// A moment on the device's wall clock.
struct LocalTime {
    int year, month, day; ///< month 1 to 12
    int hour, minute, second, millisecond;
};

class Clock {
public:
    /// Since the application started; never goes back.
    static int64_t now();
    /// Since 1970.
    static int64_t epoch();
    static LocalTime local(int64_t epochMs);

    /// From here on time stands still, at this moment, unless it is advanced.
    static void useManual(int64_t epochMs);
    static bool isManual();
    /// Only moves the clock; what has become due runs in the next Loop::turn.
    static void advance(int64_t ms);
};

} // namespace vaq
