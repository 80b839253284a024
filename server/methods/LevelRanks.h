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

/// Best first: by level, then by the earlier account.
std::vector<RankEntry> levelRanking(Call& call);
/// 1 for the first place.
int levelRankOf(Call& call);

} // namespace vaq::server
