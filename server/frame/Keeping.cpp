// What the server does once its database file, or the log beside it, is no longer at its path: the library goes on
// with the files that it has open, whatever stands at their paths now, so it is there that what was committed is
// found, and from there that it is made safe.
#include "server/frame/Database.h"
#include "server/frame/Log.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vaq::server {
namespace {
constexpr const char* kKeptBeside = ".kept-XXXXXX"; // the name's own end, that mkstemp makes unique

// The system's name for what a descriptor has open, when it still leads there: so not that of a deleted file.
std::optional<std::string> pathNow(int descriptor, dev_t device, ino_t inode)
{
    char target[PATH_MAX];
    const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), target, sizeof target);
    if (length <= 0 || length == sizeof target)
        return std::nullopt;
    const std::string path(target, static_cast<size_t>(length));
    struct stat found {};
    if (stat(path.c_str(), &found) != 0 || found.st_dev != device || found.st_ino != inode)
        return std::nullopt;
    return path;
}

// Whether the log is all in the file that the connection has open, and synced there.
bool checkpointed(sqlite3* connection, int mode)
{
    int logged = 0;
    int written = 0;
    return sqlite3_wal_checkpoint_v2(connection, nullptr, mode, &logged, &written) == SQLITE_OK && written == logged;
}

// Written into the file first, then cut to nothing: so a log that is still at its path holds nothing that could be
// replayed onto another file there. It waits for no request; one that holds the database now is waited for later.
bool emptied(sqlite3* connection, int busyWaitMs)
{
    sqlite3_busy_timeout(connection, 0);
    const bool isEmpty = checkpointed(connection, SQLITE_CHECKPOINT_TRUNCATE);
    sqlite3_busy_timeout(connection, busyWaitMs);
    return isEmpty;
}
} // namespace

bool Database::keepWhatIsCommitted(sqlite3* connection)
{
    const Opened& database = opened_.front();
    if (isKept_) {
        isLogEmptied_ = isLogEmptied_ || emptied(connection, kBusyWaitMs);
        return true;
    }
    // In place, or moved within its file system, the file is found where it is: the log is written into it at once.
    const std::optional<std::string> now =
        database.isLost ? pathNow(database.descriptor, database.device, database.inode) : database.path;
    if (now) {
        if (!checkpointed(connection, SQLITE_CHECKPOINT_PASSIVE))
            return false;
        isLogEmptied_ = emptied(connection, kBusyWaitMs);
        if (database.isLost)
            writeLog("{} was moved to {} while open; what was committed is kept there, and no change is kept now",
                database.path, *now);
        else
            writeLog("{} was deleted or replaced while open; what was committed is kept in {}, and no change is kept "
                     "now",
                opened_.back().path, database.path);
        return isKept_ = true;
    }
    // Deleted, or another file stands at its path: what the server holds is all there is of it.
    const std::optional<std::string> copy = writeOut(connection, database.path);
    if (!copy)
        return false;
    isLogEmptied_ = emptied(connection, kBusyWaitMs);
    struct stat found {};
    const bool isReplaced = lstat(database.path.c_str(), &found) == 0;
    // A link is never made over a file, so that nothing that came to stand there meanwhile is written over.
    std::string where = *copy;
    if (!isReplaced && isLogEmptied_ && link(copy->c_str(), database.path.c_str()) == 0) {
        unlink(copy->c_str());
        where = database.path;
    }
    writeLog("{} was {} while open; what was committed is written out whole to {}, and no change is kept now",
        database.path, isReplaced ? "replaced" : "deleted", where);
    return isKept_ = true;
}

// By the library's backup, page by page from what the connection reads, which holds the log too; synced as it ends.
std::optional<std::string> Database::writeOut(sqlite3* connection, const std::string& path)
{
    std::string copy = path + kKeptBeside;
    const int descriptor = mkstemp(copy.data());
    std::string fault = std::strerror(errno);
    if (descriptor >= 0) {
        close(descriptor);
        sqlite3* out = nullptr;
        bool isWritten = sqlite3_open_v2(copy.c_str(), &out, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        if (isWritten) {
            sqlite3_backup* backup = sqlite3_backup_init(out, "main", connection, "main");
            isWritten = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            isWritten = sqlite3_backup_finish(backup) == SQLITE_OK && isWritten;
        }
        fault = sqlite3_errmsg(out);
        isWritten = sqlite3_close(out) == SQLITE_OK && isWritten;
        if (isWritten) {
            isWriteOutFailing_ = false;
            return copy;
        }
        unlink(copy.c_str());
    }
    if (!isWriteOutFailing_)
        writeLog("{} was deleted or replaced while open, and what was committed cannot be written out beside it: {}; "
                 "no change is kept now",
            path, fault);
    isWriteOutFailing_ = true;
    return std::nullopt;
}

} // namespace vaq::server
