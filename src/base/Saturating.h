// Whole-number arithmetic that stops at the type's bounds. A reply's number may stand at a bound already, so a sum,
// difference or product with it goes through these rather than wrapping (or being undefined) in the plain type.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace vaq {

/// Each gives the true result, or the bound of the operands' common type on the side where the true result lies.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> satAdd(A a, B b)
{
    using Int = std::common_type_t<A, B>;
    Int sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> satSub(A a, B b)
{
    using Int = std::common_type_t<A, B>;
    Int difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> satMul(A a, B b)
{
    using Int = std::common_type_t<A, B>;
    Int product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

} // namespace vaq
