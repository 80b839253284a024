// A row of numbers that is often changed and often asked where its sums reach, such as the heights of a long
// list's rows: pushing, changing one and summing the first few each take time in the logarithm of their count.
#pragma once

#include <cstddef>
#include <vector>

namespace vaq {

class RunningSums {
public:
    size_t size() const { return values_.size(); }
    double at(size_t index) const { return values_.at(index); }
    void push(double value);
    void set(size_t index, double value);
    void clear();

    // Of the first `count`.
    double sumOf(size_t count) const;
    double total() const { return sumOf(size()); }
    // How many of the first values sum to `sum` at most: the index of the one that reaches past it, or size().
    // For numbers that are not negative.
    size_t countWithin(double sum) const;

private:
    std::vector<double> values_;
    // Entry i holds the sum of the values from i + 1 - lowest bit of (i + 1) to i.
    std::vector<double> tree_;
};

} // namespace vaq
