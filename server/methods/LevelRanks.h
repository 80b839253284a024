// The zone's players ranked by role level, with a small cast of wandering masters so that a young zone has a board.
#pragma once

#include "server/Call.h"

namespace vaq::server {

struct RankEntry {
    int64_t playerId = 0; ///< 0 for one of the cast
    std::string name;
    std::string avatar;
    int level = 0;
    int quality = 0;
    int fiveElem = 0;
};

/// The first `count` places, best first: by level, then the cast before the players, then by the earlier account.
/// Players who have not named their role yet have no place.
std::vector<RankEntry> levelRanking(Call& call, int count);
/// 1 for the first place; one after the last for a player without a place.
int levelRankOf(Call& call);

} // namespace vaq::server
