// What the server does once its database file, or the log beside it, is no longer at its path: the library goes on
// with the files that it has open, whatever stands at their paths now, so it is there that what was committed is
// found, and from there that it is made safe.
#include "server/frame/Database.h"
#include "server/frame/KeptBeside.h"
#include "server/frame/Log.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vaq::server {
namespace {
constexpr const char* kUnique = "XXXXXX"; // the name's own end, that mkstemp makes unique
constexpr const char* kCopySetUp = "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF";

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

// A checkpoint that runs, as the thread of checkpoints starts one at any time, is waited for, since it is
// the last commits that it may be writing: so that the file holds them before the log says it does.
bool checkpointedAfterAnother(sqlite3* connection, int busyWaitMs)
{
    constexpr auto kRetry = std::chrono::milliseconds(1);
    int logged = 0;
    int written = 0;
    int result = SQLITE_BUSY;
    for (int waited = 0; result == SQLITE_BUSY && waited <= busyWaitMs; ++waited) {
        result = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &written);
        if (result == SQLITE_BUSY)
            std::this_thread::sleep_for(kRetry);
    }
    return result == SQLITE_OK && written == logged;
}

// Written into the file first, then cut to nothing: so a log that is still at its path holds nothing that could be
// replayed onto another file there. Only the requests' own connection waits, for a checkpoint that runs: the thread of
// checkpoints waits for no request, which may wait for it.
bool emptied(sqlite3* connection, bool mayWait, int busyWaitMs)
{
    constexpr auto kRetry = std::chrono::milliseconds(1);
    sqlite3_busy_timeout(connection, 0);
    int logged = 0;
    int written = 0;
    int result = SQLITE_BUSY;
    for (int waited = 0; result == SQLITE_BUSY && waited <= (mayWait ? busyWaitMs : 0); ++waited) {
        if (waited > 0)
            std::this_thread::sleep_for(kRetry);
        result = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &written);
    }
    sqlite3_busy_timeout(connection, busyWaitMs);
    return result == SQLITE_OK && written == logged;
}
} // namespace

bool Database::keepWhatIsCommitted(sqlite3* connection)
{
    const Opened& database = opened_.front();
    const bool mayWait = connection == handle_;
    if (isKept_) {
        if (!isLogEmptied_ && (isLogEmptied_ = emptied(connection, mayWait, kBusyWaitMs)) && !writtenBeside_.empty()) {
            const std::string beside = writtenBeside_;
            if (putInPlace())
                writeLog("{} is now at {}, where nothing stood", beside, database.path);
        }
        return true;
    }
    // In place, or moved within its file system, the file is found where it is: the log is written into it at once.
    const std::optional<std::string> now =
        database.isLost ? pathNow(database.descriptor, database.device, database.inode) : database.path;
    if (now) {
        if (!checkpointedAfterAnother(connection, kBusyWaitMs))
            return false;
        isLogEmptied_ = emptied(connection, mayWait, kBusyWaitMs);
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
    isLogEmptied_ = emptied(connection, mayWait, kBusyWaitMs);
    struct stat found {};
    const bool isReplaced = lstat(database.path.c_str(), &found) == 0;
    if (!isReplaced)
        writtenBeside_ = *copy;
    const bool isInPlace = isLogEmptied_ && putInPlace();
    writeLog("{} was {} while open; what was committed is written out whole to {}, and no change is kept now",
        database.path, isReplaced ? "replaced" : "deleted", isInPlace ? database.path : *copy);
    return isKept_ = true;
}

// Once no log at the path could be replayed onto it. A link is never made over a file, so that nothing that came to
// stand there meanwhile is written over.
bool Database::putInPlace()
{
    const bool isPut = !writtenBeside_.empty() && link(writtenBeside_.c_str(), opened_.front().path.c_str()) == 0;
    if (isPut)
        unlink(writtenBeside_.c_str());
    writtenBeside_.clear();
    return isPut;
}

// By the library's backup, page by page from what the connection reads, which holds the log too. Under a name of its
// own while it is written, so that a start tells a copy that a kill left half written. Nothing reads it under that
// name, so it is written with no journal. A kill loses nothing that is written, only what has no name yet: so the
// copy takes its name as soon as it is whole, and is synced after, for a loss of power, which a start meets by
// checking a kept copy whole.
std::optional<std::string> Database::writeOut(sqlite3* connection, const std::string& path)
{
    std::string copy = path + kWritingCopy + kUnique;
    const int descriptor = mkstemp(copy.data());
    std::string fault = std::strerror(errno);
    if (descriptor >= 0) {
        sqlite3* out = nullptr;
        bool isWritten = sqlite3_open_v2(copy.c_str(), &out, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
            && sqlite3_exec(out, kCopySetUp, nullptr, nullptr, nullptr) == SQLITE_OK;
        if (isWritten) {
            sqlite3_backup* backup = sqlite3_backup_init(out, "main", connection, "main");
            isWritten = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            isWritten = sqlite3_backup_finish(backup) == SQLITE_OK && isWritten;
        }
        fault = sqlite3_errmsg(out);
        isWritten = sqlite3_close(out) == SQLITE_OK && isWritten;
        const std::string kept = path + kKeptCopy + copy.substr(copy.size() - std::strlen(kUnique));
        const bool isNamed = isWritten && link(copy.c_str(), kept.c_str()) == 0;
        if (isWritten && !isNamed)
            fault = std::strerror(errno);
        unlink(copy.c_str());
        const bool isSynced = isNamed && fsync(descriptor) == 0;
        if (isNamed && !isSynced) {
            fault = std::strerror(errno);
            unlink(kept.c_str());
        }
        close(descriptor);
        if (isSynced) {
            isWriteOutFailing_ = false;
            return kept;
        }
    }
    if (!isWriteOutFailing_)
        writeLog("{} was deleted or replaced while open, and what was committed cannot be written out beside it: {}; "
                 "no change is kept now",
            path, fault);
    isWriteOutFailing_ = true;
    return std::nullopt;
}

} // namespace vaq::server
