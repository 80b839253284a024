// What ties a log (`<db>-wal`) to its database is what they hold, so that any copy of the two keeps the tie and no
// other file can take it. Each database names itself by a random number in its header's application field, and each
// commit counts itself in the header's user version: so the first page, which every commit then writes into the log,
// tells which database, and which of its states, a log was written for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vaq::server {

/// The database's header, as its first page holds it.
struct Header {
    uint32_t database = 0; ///< its random name; 0 in a file of a build before, which names none
    uint32_t commits = 0; ///< counted from its making, as it wraps
    std::string page; ///< the whole first page
};

/// The first page as the file itself holds it; none when it is empty, missing or no database.
std::optional<Header> headerOfFile(const std::string& path);

/// What a log holds, as the library would take it: only frames of whole commits whose sums are right.
struct LogContent {
    int commits = 0;
    std::vector<Header> firstPages; ///< each version of the first page, in the order written
};

/// None when the file holds no log that the library would replay.
std::optional<LogContent> contentOfLog(const std::string& path);

/// How a log stands to the file beside it.
enum class Fit {
    Own, ///< written for it as it is: the file is the log's base, or the log's writes reached it this far
    Unnamed, ///< one or the other names no database, as of a build before: not to be told by what it holds
    NamesNone, ///< the file names no database where the log does, and is not the state that the log named
    NoDatabase,
    AnotherDatabase,
    LaterState, ///< of the same database, but of commits after a state that the file, an older copy, is not at
    EarlierState, ///< of the same database, from before the state that the file is at
};

Fit fitOf(const std::optional<Header>& file, const LogContent& log);

/// As a log line says it: "beside …".
const char* saidFit(Fit fit);

} // namespace vaq::server
