// A zone of many players made straight in a server's database file, in far less time than making them one request at
// a time.
#pragma once

#include <cstdint>
#include <string>

namespace vaq::test {

struct Crowd {
    int count = 0;
    int book = 0; ///< which each holds one copy of
    /// The player whose role and bag each copies, as full as played ones; 0 for no more than the crowd's own.
    int64_t model = 0;
};

/// Levels run from 1 to this, so that many players share each.
constexpr int kCrowdLevels = 40;

/// Adds the crowd to zone 1 of the file in one transaction, with ids after every account there, and answers the id
/// of its first. Player i (from 1) is named "crowd i", at level 1 + i % kCrowdLevels; every fourth protects its book,
/// and every fiftieth has not named its role yet. The file is left as the build before this one would have it, which
/// kept nothing beside the players: the server builds that again when it next opens the file.
int64_t addCrowd(const std::string& file, const Crowd& crowd);

} // namespace vaq::test
