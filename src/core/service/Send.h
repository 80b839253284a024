// How every operation of Service but the two account ones puts its request: behind the player's id and session.
// The operations live in this folder, one file for each area of the game.
#pragma once

#include "base/Value.h"
#include "core/Reply.h"

#include <initializer_list>

namespace vaq::service {

/// Queues `method` with the player's id and session, then `own` as text.
void send(const char* method, const Reply& reply, std::initializer_list<Value> own = {});

} // namespace vaq::service
