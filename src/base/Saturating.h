// Whole-number arithmetic that stops at the type's bounds. A reply's number may stand at a bound already, so a sum,
// difference or product with it goes through these rather than wrapping (or being undefined) in the plain type.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace vaq {
namespace detail {
template <class Int>
constexpr Int boundAbove(bool isAbove)
{
    return isAbove ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
} // namespace detail

/// Each gives the true result, or the bound of the operands' common type on the side where the true result lies.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> satAdd(A a, B b)
{
    std::common_type_t<A, B> sum{};
    return __builtin_add_overflow(a, b, &sum) ? detail::boundAbove<decltype(sum)>(b > 0) : sum;
}

template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> satSub(A a, B b)
{
    std::common_type_t<A, B> difference{};
    return __builtin_sub_overflow(a, b, &difference) ? detail::boundAbove<decltype(difference)>(b < 0) : difference;
}

template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> satMul(A a, B b)
{
    std::common_type_t<A, B> product{};
    return __builtin_mul_overflow(a, b, &product) ? detail::boundAbove<decltype(product)>((a < 0) == (b < 0)) : product;
}

} // namespace vaq
