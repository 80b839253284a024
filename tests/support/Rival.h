// Another player of the zone, for the screens that show someone else: level 30, with a weapon, a move, an internal
// and a treasure worn, and a spare move in the bag.
#pragma once

#include "server/World.h"

namespace vaq::test {

constexpr const char* kRivalName = "หมาป่าเดียวดาย";

/// Makes the account when it is new; answers the player's id.
int64_t makeRival(server::World& world);

} // namespace vaq::test
