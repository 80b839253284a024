// The lottery wheel: eight prizes, a first spin for free and a few more for gold. No prize is won twice.
#pragma once

#include "server/Call.h"

namespace vaq::server {

enum class LotteryType { Campaign = 1, DiceBoard = 2 };

/// Opens a fresh lottery of that type in place of any earlier one; answers its record 1401.
Value offerLottery(Call& call, LotteryType type);

} // namespace vaq::server
