// The layer on which numbers play: queued ones rise one after another, big ones grow in place, heals grow and rise.
#pragma once

#include "features/war/field/NumberValue.h"

#include <deque>

namespace vaq {

class HeroMov;

class NumberLaver : public Sprite {
public:
    NumberLaver();

    /// Each number names its slot in `spaceIndex`. The batch before vanishes.
    void AddNumber(const std::vector<Ref<NumberValue>>& numbers, const HeroMov& actor);
    /// For critical hits and stuns.
    void playNumber(const Ref<NumberValue>& number, const HeroMov& actor) { playNumberMax(number, actor); }
    void playNumberMax(const Ref<NumberValue>& number, const HeroMov& actor);
    void playResume(const Ref<NumberValue>& number, const HeroMov& actor);
    /// Drops what waits and what shows.
    void clear();

private:
    struct Waiting {
        Ref<NumberValue> number;
        double rise;
    };

    void step();

    std::vector<Ref<Sprite>> slots_;
    Ref<Sprite> bigNumbers_;
    Ref<Sprite> lastBatch_;
    std::deque<Waiting> queue_;
    int framesToWait_;
};

} // namespace vaq
