/*
 * Checks the price of finishing early at the edges of its range.
 */
#include "data/PracticePrices.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

TEST(PracticePrices, FinishingCountsEveryStartedHourAndStaysWithinAnInt)
{
    constexpr int64_t kHour = PracticePrices::kHourSeconds;
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        int64_t secondsLeft;
        int price;
    };
    // One second past an hour is charged as two hours, 95 instead of 50. Time already over costs
    // nothing, and huge times stop at the largest int instead of overflowing.
    const Case cases[]{{INT64_MIN, 0}, {0, 0}, {1, 50}, {kHour, 50}, {kHour + 1, 95}, {6 * kHour, 263},
        {7 * kHour, 303}, {1000 * kHour, 40'023}, {100'000'000 * kHour, kMost}, {INT64_MAX, kMost}};
    for (const Case& each : cases)
        EXPECT_EQ(PracticePrices::finish(each.secondsLeft), each.price) << each.secondsLeft;
}

} // namespace
} // namespace vaq::test
