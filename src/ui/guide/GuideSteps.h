// The script of the forced guide. A step's id is its series x 1000 + its number.
// Screens also register targets and ask for steps of series 7, 8, 11 and 18; those are not listed, so they never run.
#pragma once

#include "display/Geometry.h"

#include <optional>
#include <vector>

namespace vaq {

struct GuideStep {
    static constexpr int kPerSeries = 1000;

    int id = 0;
    /// Of the hole, while no target is registered.
    Point place;
    /// Without a hole, any tap moves on.
    bool hasHole = true;
    /// Asked for too early, it starts once its screen registers the target.
    bool waitsForTarget = false;
    /// It is not triggered with its series, but by a step that `opens` it.
    bool waitsForEarlierStep = false;
    /// What a tap starts, for a step without a hole.
    int next = 0;
    std::vector<int> opens;
    /// The hole is a part of the home screen's ring, around this point.
    std::optional<Point> ringCentre;

    static const std::vector<GuideStep>& stepList();
    /// Null for a step that cannot run.
    static const GuideStep* find(int id);
    static int seriesOf(int id) { return id / kPerSeries; }
    static int firstOf(int series) { return series * kPerSeries + 1; }

    bool isLast() const;
};

} // namespace vaq
