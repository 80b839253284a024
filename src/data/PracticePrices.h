// The gold prices around a hero's practice, which no table holds. The local server charges by them too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace vaq {

struct PracticePrices {
    static constexpr int64_t kHourSeconds = 3600;
    /// With no more than this left, a practice may be finished for nothing.
    static constexpr int64_t kFreeSeconds = 1800;
    static constexpr int kOneHour = 50;
    static constexpr int kTwoHours = 95;

    static constexpr int fillExp(int missingExp) { return static_cast<int>(int64_t{missingExp} * 6 / 370); }

    /// Every started hour counts, each cheaper than the one before down to the last factor.
    static constexpr int finish(int64_t secondsLeft)
    {
        constexpr int kHourPercent[] = {100, 90, 85, 85, 85, 80};
        int64_t percent = 0;
        for (int64_t hour = 0; hour * kHourSeconds < secondsLeft; ++hour)
            percent += kHourPercent[std::min<int64_t>(hour, std::ssize(kHourPercent) - 1)];
        return static_cast<int>((percent * kOneHour + 99) / 100);
    }
};

} // namespace vaq
