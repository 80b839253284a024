// The client's one source of chance. Tests seed it by assigning: `chance() = Chance(7)`.
#pragma once

#include "base/Chance.h"

namespace vaq {

Chance& chance();

} // namespace vaq
