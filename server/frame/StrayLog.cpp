// The library takes the log beside a database for that database's own whatever wrote it: it drops one that it finds
// beside an empty file, and replays one beside any other, which spoils a file that it was not written for. Such a log
// holds what was committed to another file, and is kept aside for whoever looks for it.
#include "server/frame/Database.h"
#include "server/frame/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vaq::server {
namespace {
namespace fs = std::filesystem;
constexpr const char* kInMemory = ":memory:";
constexpr const char* kLogBeside = "-wal";
constexpr off_t kLogHeader = 32; // bytes; a log of no more holds nothing
constexpr int kMostKeptAside = 1000;
constexpr const char* kRecorded = "SELECT device, inode, made, log_device, log_inode, log_made FROM file_identity";

// The file itself, told apart from a copy of it and from a later file that was given the same number: the time
// of its making where the file system keeps it, 0 where not.
struct Identity {
    int64_t device = 0;
    int64_t inode = 0;
    int64_t made = 0; ///< nanoseconds since the epoch
    bool operator==(const Identity&) const = default;
};

// The database and the log that was beside it: a log is written for the file that the server had open with it.
struct Pair {
    Identity database;
    Identity log;
    bool operator==(const Pair&) const = default;
};

std::optional<Identity> identityOf(int directory, const char* path, int flags)
{
    struct statx found {};
    if (statx(directory, path, flags, STATX_INO | STATX_BTIME, &found) != 0)
        return std::nullopt;
    constexpr int64_t kNanos = 1'000'000'000;
    return Identity{.device = static_cast<int64_t>(makedev(found.stx_dev_major, found.stx_dev_minor)),
        .inode = static_cast<int64_t>(found.stx_ino),
        .made = (found.stx_mask & STATX_BTIME) != 0 ? found.stx_btime.tv_sec * kNanos + found.stx_btime.tv_nsec : 0};
}

// As the file alone holds it, without the log beside it: none when it holds none, or cannot be read so, as when the
// kill came while a checkpoint wrote into it.
std::optional<Pair> recordedIn(const std::string& path)
{
    std::string uri = "file:";
    for (const char letter : path) {
        if (letter == '%' || letter == '?' || letter == '#')
            uri += fmt::format("%{:02X}", letter);
        else
            uri += letter;
    }
    sqlite3* connection = nullptr;
    std::optional<Pair> recorded;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2((uri + "?immutable=1").c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v2(connection, kRecorded, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        const auto at = [&](int column) { return sqlite3_column_int64(statement, column); };
        recorded = Pair{.database = {.device = at(0), .inode = at(1), .made = at(2)},
            .log = {.device = at(3), .inode = at(4), .made = at(5)}};
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return recorded;
}

// Linked to a name of its own, so that nothing is written over, then taken from beside the database.
std::optional<std::string> keepAside(const std::string& log)
{
    for (int number = 1; number <= kMostKeptAside; ++number) {
        const std::string aside = fmt::format("{}.kept-{}", log, number);
        if (link(log.c_str(), aside.c_str()) == 0) {
            unlink(log.c_str());
            return aside;
        }
        if (errno != EEXIST)
            break;
    }
    return std::nullopt;
}
} // namespace

// Written into the file itself, not left in the log, so that a copy of the file alone holds it too. The library
// keeps the one log beside the file for as long as it has the database open, and makes a new one after a stop.
void Database::nameTheFileInside()
{
    if (opened_.size() < 2)
        return;
    const std::optional<Identity> database = identityOf(opened_.front().descriptor, "", AT_EMPTY_PATH);
    const std::optional<Identity> log = identityOf(opened_.back().descriptor, "", AT_EMPTY_PATH);
    if (!database || !log || recordedIn(opened_.front().path) == Pair{*database, *log})
        return;
    // As text: a number of a query is a double, short of these.
    const auto text = [](int64_t number) { return Value(fmt::format("{}", number)); };
    transaction([&] {
        query("DELETE FROM file_identity");
        query("INSERT INTO file_identity (device, inode, made, log_device, log_inode, log_made) "
              "VALUES (?, ?, ?, ?, ?, ?)",
            {text(database->device), text(database->inode), text(database->made), text(log->device), text(log->inode),
                text(log->made)});
    });
    int logged = 0;
    int written = 0;
    if (sqlite3_wal_checkpoint_v2(handle_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &written) != SQLITE_OK)
        writeLog("{}: the file could not be named inside, so a log left beside a copy of it would be replayed onto "
                 "the copy: {}",
            file_, sqlite3_errmsg(handle_));
}

void Database::keepStrayLogAside(const std::string& path)
{
    const std::string log = path + kLogBeside;
    struct stat found {};
    if (path.empty() || path == kInMemory || lstat(log.c_str(), &found) != 0 || found.st_size <= kLogHeader)
        return;
    struct stat database {};
    const bool isBesideNothing = stat(path.c_str(), &database) != 0 || database.st_size == 0;
    // A log was written for the file that the server had open with it, which it named inside with that log at the
    // start. A file that names another is a copy, or a later file at the path; one that names another log was left
    // by another. A file that names none, as of the build before, is taken to fit, as the library takes it.
    if (!isBesideNothing) {
        const std::optional<Pair> recorded = recordedIn(path);
        const std::optional<Identity> database = identityOf(AT_FDCWD, path.c_str(), 0);
        const std::optional<Identity> found = identityOf(AT_FDCWD, log.c_str(), AT_SYMLINK_NOFOLLOW);
        if (!recorded || (database && found && *recorded == Pair{*database, *found}))
            return;
    }
    const char* beside = isBesideNothing ? "no database" : "a database that it does not fit";
    if (const std::optional<std::string> aside = keepAside(log))
        writeLog("{}: a log beside {}, which holds what was committed to another file, is kept aside as {}", log,
            beside, *aside);
    else
        throw std::runtime_error(
            fmt::format("{}: a log beside {}, which cannot be kept aside: {}", log, beside, std::strerror(errno)));
}

} // namespace vaq::server
