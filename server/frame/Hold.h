// One server at a time on a database file: two would each answer from what only it had seen, and write over the
// other's changes.
#pragma once

#include <string>

namespace vaq::server {

/// A lock on a file beside the database, held for its life. The system lets it go when the process ends, however it
/// ends, so a killed server leaves none behind.
class DatabaseHold {
public:
    /// Throws, naming the database and the process that holds it, when another holds it. One in memory needs none.
    explicit DatabaseHold(const std::string& databaseFile);
    DatabaseHold(const DatabaseHold&) = delete;
    DatabaseHold& operator=(const DatabaseHold&) = delete;
    ~DatabaseHold();

private:
    int descriptor_ = -1;
};

} // namespace vaq::server
