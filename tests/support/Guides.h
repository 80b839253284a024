// Following the forced guide by touch.
#pragma once

#include "tests/support/GameDriver.h"

namespace vaq::test {

/// Does what each step asks, touching nothing but its hole, and waits for the guide to end; throws when it does not.
/// Without `toTheEnd` it stops after the last step's touch.
void followGuide(GameDriver& game, int firstStep, int lastStep, bool toTheEnd = true);

} // namespace vaq::test
