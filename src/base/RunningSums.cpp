/*
 * Keeps the plain values beside a Fenwick tree of partial sums. Both vectors grow and clear
 * together, and a changed value adds its difference to each tree entry that covers it.
 */
#include "base/RunningSums.h"

#include <algorithm>
#include <bit>

namespace vaq {
namespace {
size_t lowestBit(size_t n)
{
    return n & (~n + 1);
}
} // namespace

void RunningSums::push(double value)
{
    const size_t n = values_.size() + 1;
    values_.push_back(value);
    // Entry 6 covers values 5 and 6, so it is the new value plus sumOf(5) minus sumOf(4).
    tree_.push_back(value + sumOf(n - 1) - sumOf(n - lowestBit(n)));
}

void RunningSums::set(size_t index, double value)
{
    const double change = value - values_.at(index);
    values_[index] = value;
    if (change == 0)
        return;
    for (size_t n = index + 1; n <= tree_.size(); n += lowestBit(n))
        tree_[n - 1] += change;
}

void RunningSums::clear()
{
    values_.clear();
    tree_.clear();
}

double RunningSums::sumOf(size_t count) const
{
    double sum = 0;
    for (size_t n = std::min(count, tree_.size()); n > 0; n -= lowestBit(n))
        sum += tree_[n - 1];
    return sum;
}

size_t RunningSums::countWithin(double sum) const
{
    size_t count = 0;
    // Steps halve from the largest power of two that fits. With values 3, 4, 5 and a sum of 8, the
    // first two (7) are taken, 1 is left, and the answer is 2.
    for (size_t step = std::bit_floor(tree_.size()); step > 0; step /= 2) {
        if (count + step <= tree_.size() && tree_[count + step - 1] <= sum) {
            count += step;
            sum -= tree_[count - 1];
        }
    }
    return count;
}

} // namespace vaq
