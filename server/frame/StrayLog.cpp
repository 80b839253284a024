// The library takes the log beside a database for that database's own whatever wrote it: it drops one that it finds
// beside an empty file, and replays one beside any other, which spoils a file that it was not written for. Such a log
// holds what was committed to another file, and is kept aside for whoever looks for it.
#include "server/frame/Database.h"
#include "server/frame/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vaq::server {
namespace {
namespace fs = std::filesystem;
constexpr const char* kInMemory = ":memory:";
constexpr const char* kLogBeside = "-wal";
constexpr off_t kLogHeader = 32; // bytes; a log of no more holds nothing
constexpr int kMostKeptAside = 1000;
constexpr const char* kTrial = ".trial-XXXXXX";

// Replayed onto a copy of the database, in its folder: whether what comes of it holds together.
bool fits(const std::string& database, const std::string& log)
{
    std::string trial = database + kTrial;
    const int descriptor = mkstemp(trial.data());
    if (descriptor < 0)
        return true; // nothing to try it on, so the library's own rule holds
    close(descriptor);
    std::error_code error;
    bool isWhole = fs::copy_file(database, trial, fs::copy_options::overwrite_existing, error)
        && fs::copy_file(log, trial + kLogBeside, fs::copy_options::overwrite_existing, error);
    sqlite3* connection = nullptr;
    std::string said;
    if (isWhole && sqlite3_open_v2(trial.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            connection, "PRAGMA integrity_check(1)",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
                return 0;
            },
            &said, nullptr);
    }
    sqlite3_close(connection);
    for (const char* end : {"", kLogBeside, "-shm", "-journal"})
        fs::remove(trial + end, error);
    return !isWhole || said == "ok";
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

void Database::keepStrayLogAside(const std::string& path)
{
    const std::string log = path + kLogBeside;
    struct stat found {};
    if (path.empty() || path == kInMemory || lstat(log.c_str(), &found) != 0 || found.st_size <= kLogHeader)
        return;
    struct stat database {};
    const bool isBesideNothing = stat(path.c_str(), &database) != 0 || database.st_size == 0;
    if (!isBesideNothing && fits(path, log))
        return;
    const char* beside = isBesideNothing ? "no database" : "a database that it does not fit";
    if (const std::optional<std::string> aside = keepAside(log))
        writeLog("{}: a log beside {}, which holds what was committed to another file, is kept aside as {}", log,
            beside, *aside);
    else
        throw std::runtime_error(
            fmt::format("{}: a log beside {}, which cannot be kept aside: {}", log, beside, std::strerror(errno)));
}

} // namespace vaq::server
