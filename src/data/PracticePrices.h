// The gold prices around a hero's practice, which no table holds. The local server charges by them too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace vaq {

struct PracticePrices {
    static constexpr int64_t kHourSeconds = 3600;
    /// With no more than this left, a practice may be finished for nothing.
    static constexpr int64_t kFreeSeconds = 1800;
    static constexpr int kOneHour = 50;
    static constexpr int kTwoHours = 95;

    static constexpr int fillExp(int missingExp) { return static_cast<int>(int64_t{missingExp} * 6 / 370); }

    /// Every started hour counts, each cheaper than the one before down to the last factor. Held within an int.
    static constexpr int finish(int64_t secondsLeft)
    {
        constexpr int kHourPercent[] = {100, 90, 85, 85, 85, 80};
        constexpr int64_t kListed = std::ssize(kHourPercent);
        constexpr int64_t kMostPrice = std::numeric_limits<int>::max();
        if (secondsLeft <= 0)
            return 0;
        const int64_t hours = (secondsLeft - 1) / kHourSeconds + 1;
        int64_t percent = 0;
        for (int64_t hour = 0; hour < std::min(hours, kListed); ++hour)
            percent += kHourPercent[hour];
        // The later hours at once, not one by one: a count-down from a reply may be any length.
        const int64_t laterHours = std::min(hours - std::min(hours, kListed), kMostPrice);
        percent += laterHours * kHourPercent[kListed - 1];
        return static_cast<int>(std::min((percent * kOneHour + 99) / 100, kMostPrice));
    }
};

} // namespace vaq
