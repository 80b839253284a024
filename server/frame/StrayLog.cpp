// The library takes the log beside a database for that database's own whatever wrote it: it drops one that it finds
// beside an empty file, and replays one beside any other, which spoils a file that it was not written for. Such a log
// holds what was committed to another file, or to another state of this one, and is kept aside for whoever looks.
#include "server/frame/Database.h"
#include "server/frame/FileAlone.h"
#include "server/frame/KeptBeside.h"
#include "server/frame/Log.h"
#include "server/frame/LogTie.h"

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
constexpr int kMostKeptAside = 1000;
constexpr const char* kRecorded = "SELECT device, inode, made, log_device, log_inode, log_made FROM file_identity";
constexpr const char* kRecordedPlace = "SELECT path FROM file_place";
constexpr int32_t kNoNumber = 0;

// The file itself, as a build before named it inside: told apart from a copy of it and from a later file that was
// given the same number by the time of its making where the file system keeps it, 0 where not.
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

std::optional<Identity> identityOf(const char* path, int flags)
{
    struct statx found {};
    if (statx(AT_FDCWD, path, flags, STATX_INO | STATX_BTIME, &found) != 0)
        return std::nullopt;
    constexpr int64_t kNanos = 1'000'000'000;
    return Identity{.device = static_cast<int64_t>(makedev(found.stx_dev_major, found.stx_dev_minor)),
        .inode = static_cast<int64_t>(found.stx_ino),
        .made = (found.stx_mask & STATX_BTIME) != 0 ? found.stx_btime.tv_sec * kNanos + found.stx_btime.tv_nsec : 0};
}

// As a build before tied them, by where the two files lie: a file that names another is a copy, or a later file at
// the path; one that names another log was left by another. A file that names none is taken to fit, as the library
// takes it.
bool fitsAsNamedBefore(const std::string& path, const std::string& log)
{
    const std::optional<Pair> recorded = firstRowInFileAlone(path, kRecorded, [](sqlite3_stmt* statement) {
        const auto at = [&](int column) { return sqlite3_column_int64(statement, column); };
        return Pair{.database = {.device = at(0), .inode = at(1), .made = at(2)},
            .log = {.device = at(3), .inode = at(4), .made = at(5)}};
    });
    const std::optional<Identity> database = identityOf(path.c_str(), 0);
    const std::optional<Identity> found = identityOf(log.c_str(), AT_SYMLINK_NOFOLLOW);
    return !recorded || (database && found && *recorded == Pair{*database, *found});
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

// A file renamed under a server that was killed before it met the rename has its last commits in the log at the path
// that it had, which the library never looks at. Taken only from where nothing stands now, so from no other file.
void takeLogLeftBehind(const std::string& path)
{
    const std::string log = path + kLogBeside;
    struct stat found {};
    if (lstat(log.c_str(), &found) == 0 || errno != ENOENT)
        return;
    const std::optional<std::string> place = firstRowInFileAlone(path, kRecordedPlace, [](sqlite3_stmt* statement) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    });
    std::error_code error;
    if (!place || fs::equivalent(*place, path, error) || lstat(place->c_str(), &found) == 0 || errno != ENOENT)
        return;
    const std::string left = *place + kLogBeside;
    const std::optional<LogContent> content = contentOfLog(left);
    if (!content || fitOf(headerOfFile(path), *content) != Fit::Own)
        return;
    if (link(left.c_str(), log.c_str()) == 0 && unlink(left.c_str()) == 0)
        writeLog("{}: the log of {}, left at the path that it had, is taken beside it with {} commits", left, path,
            content->commits);
    else
        writeLog("{}: the log of {}, left at the path that it had with {} commits, cannot be taken beside it: {}", left,
            path, content->commits, std::strerror(errno));
}
} // namespace

// Written into the file itself, not left in the log, so that a copy of the file alone holds it too: its name, from its
// first start, and the path that it was opened at, for a start on another name after a rename.
void Database::nameTheFileInside()
{
    if (opened_.empty())
        return;
    const bool isNamed = query("PRAGMA application_id")[0][0].toInt64() != kNoNumber;
    const Value place = query(kRecordedPlace)[0];
    const std::string path = opened_.front().path;
    if (!isNamed || place.isMissing() || place[0].toText() != path) {
        transaction([&] {
            if (!isNamed) {
                int32_t name = kNoNumber;
                while (name == kNoNumber)
                    sqlite3_randomness(sizeof name, &name);
                query(fmt::format("PRAGMA application_id = {}", name).c_str());
            }
            query("DELETE FROM file_place");
            query("INSERT INTO file_place (path) VALUES (?)", {path});
        });
    }
    startTheLogAfresh();
}

void Database::startTheLogAfresh()
{
    int logged = 0;
    int written = 0;
    // Busy while another connection reads, as a tool's may: the log then goes on.
    const int result = opened_.empty()
        ? SQLITE_OK
        : sqlite3_wal_checkpoint_v2(handle_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &written);
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        writeLog("{}: what the log held could not be written into the file at the start: {}", file_,
            sqlite3_errmsg(handle_));
}

void Database::keepStrayLogAside(const std::string& path)
{
    if (path.empty() || path == kInMemory)
        return;
    takeLogLeftBehind(path);
    const std::string log = path + kLogBeside;
    const std::optional<LogContent> content = contentOfLog(log);
    // One with no whole commit holds nothing that the library would replay.
    const Fit fit = content ? fitOf(headerOfFile(path), *content) : Fit::Own;
    if (fit != Fit::Own && (fit != Fit::Unnamed || !fitsAsNamedBefore(path, log))) {
        if (const std::optional<std::string> aside = keepAside(log))
            writeLog("{}: a log beside {}, with {} commits, is kept aside as {}", log, saidFit(fit), content->commits,
                *aside);
        else
            throw std::runtime_error(fmt::format(
                "{}: a log beside {}, which cannot be kept aside: {}", log, saidFit(fit), std::strerror(errno)));
    }
    sayWhatIsKeptBeside(path);
}

} // namespace vaq::server
