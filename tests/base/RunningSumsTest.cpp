#include "base/RunningSums.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace vaq::test {
namespace {

// Against plain sums, over pushes and changes in any order, zeros and ties included.
TEST(RunningSums, AgreesWithPlainSumsAsTheValuesComeAndChange)
{
    std::mt19937 chance(7);
    std::uniform_int_distribution<int> value(0, 4);
    RunningSums sums;
    std::vector<double> plain;
    EXPECT_EQ(sums.countWithin(10), 0);
    for (int round = 0; round < 300; ++round) {
        if (plain.empty() || round % 3 != 0) {
            plain.push_back(value(chance) * 0.25);
            sums.push(plain.back());
        } else {
            const auto at = static_cast<size_t>(chance() % plain.size());
            plain[at] = value(chance) * 0.25;
            sums.set(at, plain[at]);
        }
        ASSERT_EQ(sums.size(), plain.size());
        for (size_t count = 0; count <= plain.size(); ++count) {
            const double sum = std::accumulate(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(count), 0.0);
            ASSERT_EQ(sums.sumOf(count), sum) << count << " of " << plain.size();
            // The most values whose sum stays within this one, and within a little less.
            size_t within = count;
            while (within < plain.size() && plain[within] == 0)
                ++within;
            ASSERT_EQ(sums.countWithin(sum), within) << sum;
            if (count > 0 && plain[count - 1] > 0) {
                ASSERT_EQ(sums.countWithin(sum - 0.125), count - 1) << sum;
            }
        }
    }
}

} // namespace
} // namespace vaq::test
