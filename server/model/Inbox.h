// How any feature gets word to a player: mail, rob records, and the status asked for on leaving. For another player
// than the caller, wrap the call in `call.asPlayer`. News for the whole zone goes through `announce` (Records.h).
#pragma once

#include "server/Call.h"
#include "server/model/Hook.h"

namespace vaq::server {

/// `income` is the attachment, as a reward text.
void sendMail(Call& call, const std::string& title, const std::string& text, const std::string& income = "");

struct Robbery {
    std::string rivalName;
    int rivalLevel = 1;
    int propId = 0;
    bool isRobber = true; ///< whether the player attacked
    bool robberWon = false;
};

void addRobRecord(Call& call, const Robbery& robbery);

/// A feature adds to the reply of `player_status`: `status.set("freeJob", idlePlaces)`.
using OnPlayerStatus = Hook<struct PlayerStatusTag, Value&>;

} // namespace vaq::server
