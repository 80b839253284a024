/*
 * Checks that satAdd, satSub and satMul give the exact result where it fits and otherwise the
 * nearest bound of the type. Each table row holds two operands and the three expected results,
 * which expectAll compares in turn. Operands of different widths are tested apart, as their result
 * takes the wider type.
 */
#include "base/Saturating.h"

#include <gtest/gtest.h>
#include <limits>

namespace vaq::test {
namespace {
using Int = std::numeric_limits<int>;
using Long = std::numeric_limits<int64_t>;

template <class T>
struct Case {
    T a, b;
    T sum, difference, product;
};

template <class T>
void expectAll(const Case<T>& c)
{
    EXPECT_EQ(satAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(satSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(satMul(c.a, c.b), c.product) << c.a << " * " << c.b;
}

TEST(Saturating, StopsAtTheBoundOnTheSideOfTheTrueResult)
{
    // Rows next to a bound matter most. 0 minus the minimum stops at the maximum, as the positive
    // counterpart of the minimum does not fit; for the same reason the minimum times -1 does too.
    // But -1 minus the maximum is exactly the minimum, with nothing cut.
    const Case<int> ints[] = {
        {2, 3, 5, -1, 6},
        {-7, 4, -3, -11, -28},
        {0, Int::min(), Int::min(), Int::max(), 0},
        {100000, Int::max(), Int::max(), 100000 - Int::max(), Int::max()},
        {Int::max(), 1, Int::max(), Int::max() - 1, Int::max()},
        {Int::min(), -1, Int::min(), Int::min() + 1, Int::max()},
        {Int::min(), 1, Int::min() + 1, Int::min(), Int::min()},
        {-1, Int::max(), Int::max() - 1, Int::min(), -Int::max()},
        {-2, Int::max(), Int::max() - 2, Int::min(), Int::min()},
        {Int::max(), Int::max(), Int::max(), 0, Int::max()},
        {Int::min(), Int::min(), Int::min(), 0, Int::max()},
        {Int::max(), Int::min(), -1, Int::max(), Int::min()},
    };
    for (const auto& c : ints)
        expectAll(c);

    // 3037000500 squared is 9223372037000250000, just above the 64-bit maximum of
    // 9223372036854775807, so a check that is only roughly right would miss it.
    const Case<int64_t> longs[] = {
        {Long::max(), 900000, Long::max(), Long::max() - 900000, Long::max()},
        {1767589200123, Long::max(), Long::max(), 1767589200123 - Long::max(), Long::max()},
        {Long::min(), 1767589200123, Long::min() + 1767589200123, Long::min(), Long::min()},
        {-1767589200123, Long::max(), Long::max() - 1767589200123, Long::min(), Long::min()},
        {Long::min(), -1, Long::min(), Long::min() + 1, Long::max()},
        {3037000500, 3037000500, 6074001000, 0, Long::max()},
        {-3037000500, 3037000500, 0, -6074001000, Long::min()},
    };
    for (const auto& c : longs)
        expectAll(c);
}

TEST(Saturating, MixedWidthsWorkInTheWiderType)
{
    // A moment in milliseconds plus a count of a reply's int: the result is the 64-bit one, with no cut to int.
    EXPECT_EQ(satAdd(int64_t{1767589200123}, Int::max()), 1767589200123 + int64_t{Int::max()});
    // The int has to be widened before multiplying: the product fits easily in 64 bits but not in
    // 32.
    EXPECT_EQ(satMul(Int::max(), int64_t{Int::max()}), int64_t{Int::max()} * Int::max());
    EXPECT_EQ(satMul(Int::max(), Long::max()), Long::max());
    EXPECT_EQ(satSub(Int::min(), Long::max()), Long::min());
    // Checked at compile time, with the narrow operand first, so the result type cannot depend on
    // the first argument alone.
    static_assert(std::is_same_v<decltype(satAdd(1, int64_t{1})), int64_t>);
}

} // namespace
} // namespace vaq::test
