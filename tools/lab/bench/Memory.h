// What the client holds in memory: at its peak over the tour, and after long play.
#pragma once

#include "tools/lab/bench/Measure.h"

namespace vaq::test::bench {

// The largest peak of the tour's processes, in megabytes.
double tourPeakMb();
// soak_growth_mb: the resident memory that laps of play with frames drawn gain after a warm-up of 20, up to `laps`
// laps; 0 plays the usual number.
void measureSoak(Figures& report, bool quick, int laps = 0);

// A bare window with one frame drawn: what the start and the memory are measured against.
void drawBareFrame();
// A fresh client as far as the zone screen drawn.
void startToZones();

} // namespace vaq::test::bench
