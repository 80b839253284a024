// What an account starts with. Most of it is in the table `reward`.
#pragma once

#include "server/Call.h"
#include "server/model/Hook.h"

namespace vaq::server {

/// A feature sets up its own part of a new account, after the model has; `call.isVeteran()` tells which kind it is.
using OnNewPlayer = Hook<struct NewPlayerTag>;

/// An unnamed role of level 1 with one companion, or the veteran: level 40, guides done, a full bag and roster.
void setUpNewPlayer(Call& call);

} // namespace vaq::server
