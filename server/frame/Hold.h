// One server at a time on a database file: two would each answer from what only it had seen, and write over the
// other's changes.
#pragma once

#include <string>
#include <sys/types.h>

namespace vaq::server {

/// A lock on the database file itself, held for its life: every path that reaches the file, through a link or
/// another name, meets it. The system lets it go when the process ends, however it ends, so a killed server leaves
/// none behind. The lock that the build before held, on a file beside the database, is held as well.
class DatabaseHold {
public:
    /// Makes the file when it is not there yet. Throws, naming the database and the process that holds it, when
    /// another holds it, and saying why when the file cannot be opened. One in memory needs none.
    explicit DatabaseHold(const std::string& databaseFile);
    DatabaseHold(const DatabaseHold&) = delete;
    DatabaseHold& operator=(const DatabaseHold&) = delete;
    ~DatabaseHold();

private:
    int descriptor_ = -1;
    int oldLock_ = -1; ///< of the file beside it that the build before locked; -1 when it is not held
    int oldLockByRealPath_ = -1; ///< the same beside its real path, when that is another file
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace vaq::server
