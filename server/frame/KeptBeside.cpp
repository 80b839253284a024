/*
 * Lists what stands beside a database under its name with a known ending, and writes one log line
 * for each such file. The name alone decides which kind a file is; a finished copy or a log is
 * then read to say how far its commits go against the database's own. The database's header is
 * read once and passed to each report, and may be empty when no database can be read there.
 */
#include "server/frame/KeptBeside.h"

#include "server/frame/FileAlone.h"
#include "server/frame/Log.h"
#include "server/frame/LogTie.h"

#include <algorithm>
#include <filesystem>
#include <sqlite3.h>
#include <vector>

namespace vaq::server {
namespace {
namespace fs = std::filesystem;
constexpr const char* kCountAccounts = "SELECT count(*) FROM accounts";
constexpr const char* kCheckWhole = "PRAGMA quick_check";
// The library's own files beside a database that is being written.
constexpr std::string_view kLibraryFiles[] = {"-wal", "-shm", "-journal"};

// The count also tests that the copy can be read: no result makes sayCopy call it unreadable.
std::optional<int64_t> accountsIn(const std::string& path)
{
    return firstRowInFileAlone(
        path, kCountAccounts, [](sqlite3_stmt* statement) { return sqlite3_column_int64(statement, 0); });
}

// A copy takes its name once it is written, and is synced after: a loss of power between the two may leave it short.
bool isWhole(const std::string& path)
{
    // The check gives the single row "ok" when it finds nothing wrong, and otherwise rows that
    // describe faults, so the first row is enough. No row at all counts as not whole.
    return firstRowInFileAlone(path, kCheckWhole, [](sqlite3_stmt* statement) {
        return std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    }).value_or(false);
}

void sayCopy(const std::string& copy, const std::string& path, const std::optional<Header>& file)
{
    const std::optional<Header> header = headerOfFile(copy);
    const std::optional<int64_t> accounts = header ? accountsIn(copy) : std::nullopt;
    if (!accounts) {
        writeLog("{}: a copy of {} kept aside, which cannot be read as a database", copy, path);
        return;
    }
    if (!isWhole(copy)) {
        writeLog("{}: a copy of {} kept aside, which is not whole, as the disk lost power before it was safe on it: it "
                 "is not to be taken back",
            copy, path);
        return;
    }
    // Commit counts compare only within one database. Zero names none, so two zeros are no match.
    // With the same name, 120 in the copy and 95 in the file reads "120 commits, where … has 95".
    const std::string commits = file && header->database == file->database && header->database != 0
        ? fmt::format("{} commits, where {} has {}", header->commits, path, file->commits)
        : fmt::format("{} commits of another database than {}", header->commits, path);
    writeLog("{}: a copy of {} kept aside whole, with {} accounts and {}; to take it back, stop the server and move it "
             "to {}",
        copy, path, *accounts, commits, path);
}

void sayLog(const std::string& log, const std::string& path, const std::optional<Header>& file)
{
    const std::optional<LogContent> content = contentOfLog(log);
    if (!content) {
        writeLog("{}: a log of {} kept aside, with no whole commit", log, path);
        return;
    }
    writeLog("{}: a log of {} kept aside, with {} commits, beside {}; to take it back, stop the server, put the "
             "database that it was written for at a path of its own and the log beside it, named as that path with "
             "-wal after it, and start a server on that path",
        log, path, content->commits, saidFit(fitOf(file, *content)));
}
} // namespace

void sayWhatIsKeptBeside(const std::string& path)
{
    const fs::path file(path);
    const std::string name = file.filename().string();
    std::error_code error;
    std::vector<std::string> kept;
    // A bare file name has no parent, so the current directory is searched. With the error code, a
    // directory that cannot be opened gives an empty walk instead of an exception.
    for (const fs::directory_entry& each :
        fs::directory_iterator(file.has_parent_path() ? file.parent_path() : fs::path("."), error)) {
        const std::string found = each.path().filename().string();
        const bool isOurs = found.starts_with(name + kKeptCopy) || found.starts_with(name + kWritingCopy)
            || found.starts_with(name + kKeptLog);
        // Leaves out, for example, "a.db.kept-x1-journal", which belongs to a copy and is none
        // itself.
        if (isOurs && std::ranges::none_of(kLibraryFiles, [&](std::string_view end) { return found.ends_with(end); }))
            kept.push_back(each.path().string());
    }
    // A directory is walked in no set order; sorted, logs come first, as "-" sorts before ".".
    std::ranges::sort(kept);
    const std::optional<Header> header = headerOfFile(path);
    for (const std::string& each : kept) {
        const std::string found = fs::path(each).filename().string();
        if (found.starts_with(name + kWritingCopy))
            writeLog("{}: a copy of {} that was being written out when the server was ended, and so is not whole: it "
                     "is not to be taken back",
                each, path);
        else if (found.starts_with(name + kKeptLog))
            sayLog(each, path, header);
        else
            sayCopy(each, path, header);
    }
}

} // namespace vaq::server
