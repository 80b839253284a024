// A small seeded generator that gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <utility>

namespace vaq {

class Chance {
public:
    explicit Chance(uint64_t seed)
        : state_(seed)
    {
    }

    uint64_t bits()
    {
        uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }
    /// From 0 up to, not including, 1.
    double next() { return static_cast<double>(bits() >> 11) * 0x1p-53; }
    /// From 0 to `count` - 1; 0 when `count` is below 1.
    int below(int count) { return count > 0 ? static_cast<int>(next() * count) : 0; }
    /// Both ends included.
    int between(int least, int most) { return least + below(most - least + 1); }
    bool percent(double likelihood) { return next() * 100 < likelihood; }

    template <class List>
    void shuffle(List& list)
    {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
            std::swap(list[i], list[below(i + 1)]);
    }

private:
    uint64_t state_;
};

} // namespace vaq
