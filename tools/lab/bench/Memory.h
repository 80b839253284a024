// What the client holds in memory: at its peak over the tour, and after long play.
#pragma once

#include "tools/lab/bench/Measure.h"

namespace vaq::test::bench {

// The largest peak of the tour's processes, in megabytes.
double tourPeakMb();
// soak_growth_pct.
void measureSoak(Figures& report, bool quick);

// A bare window with one frame drawn: what the start and the memory are measured against.
void drawBareFrame();
// A fresh client as far as the zone screen drawn.
void startToZones();

} // namespace vaq::test::bench
