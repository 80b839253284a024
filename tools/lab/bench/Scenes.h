// What frames cost in the game's own scenes, measured in one booted client.
#pragma once

#include "tools/lab/bench/Measure.h"

namespace vaq::test::bench {

// frame_over_floor, logic_ms_p99, open_ms_max, list_5000_over_50, idle_frames.
void measureScenes(Figures& report, bool quick);

} // namespace vaq::test::bench
