// A request that the player gives up never calls back. Where the screen before had gone and its reply was to put
// up the next one, the stage would stay empty; this puts up the screen that the player's state leads to instead.
#pragma once

namespace vaq {

/// Once, after the web service is made.
void watchGiveUps();

} // namespace vaq
