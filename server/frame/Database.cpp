#include "server/frame/Database.h"

#include "server/frame/Checkpoints.h"
#include "server/frame/FolderWatch.h"
#include "server/frame/Log.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vaq::server {
namespace {
// A zone's shared state is owned by the negative of its number.
constexpr const char* kSchema = R"(
        PRAGMA journal_mode = WAL;
        PRAGMA synchronous = NORMAL;
        CREATE TABLE IF NOT EXISTS accounts (
            id INTEGER PRIMARY KEY, zone INTEGER NOT NULL, name TEXT NOT NULL, password_hash TEXT NOT NULL,
            session_hash TEXT, last_request_hash TEXT, last_reply TEXT, UNIQUE (zone, name));
        CREATE TABLE IF NOT EXISTS state (
            owner INTEGER NOT NULL, part TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (owner, part));
        CREATE INDEX IF NOT EXISTS role_names ON state (
            CASE WHEN json_valid(json) THEN json_extract(json, '$.name') END) WHERE part = 'role';
        CREATE INDEX IF NOT EXISTS unreadable_roles ON state (owner) WHERE part = 'role' AND NOT json_valid(json);
        CREATE TABLE IF NOT EXISTS file_identity (
            device INTEGER NOT NULL, inode INTEGER NOT NULL, made INTEGER NOT NULL,
            log_device INTEGER NOT NULL, log_inode INTEGER NOT NULL, log_made INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS file_place (path TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS orders (
            zone INTEGER NOT NULL, id TEXT NOT NULL, player_id INTEGER NOT NULL, PRIMARY KEY (zone, id));
    )";
constexpr const char* kLogBeside = "-wal";
constexpr std::string_view kUriScheme = "file:";
constexpr int kPrimaryCode = 0xFF; // of an extended result code
// Each connection's own setting; a checkpoint syncs the file before the log may start again from its beginning.
constexpr const char* kCheckpointerSetUp = "PRAGMA synchronous = NORMAL; SELECT count(*) FROM sqlite_schema";

// The library takes a name that starts with "file:" for a URI, whose "?" starts options, whatever the flags say;
// the same name after "./" is the path that it says.
std::string plainPath(const std::string& file)
{
    return file.starts_with(kUriScheme) ? "./" + file : file;
}

Value column(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    default: return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    }
}
} // namespace

Database::Database(const std::string& file, std::chrono::milliseconds checkpointDelay, FolderWatch::Asked watch)
    : file_(file)
{
    const std::string path = plainPath(file);
    if (sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK
        || sqlite3_busy_timeout(handle_, kBusyWaitMs) != SQLITE_OK
        || sqlite3_exec(handle_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(handle_, sqlite3_close);
        fail();
    }
    // Either deleted or replaced, what was kept in it would be gone at the next start. The log is there once the
    // database has been read, and stays while it is open.
    const std::string resolved = sqlite3_db_filename(handle_, "main");
    if (resolved.empty())
        return;
    for (const std::string& each : {resolved, resolved + kLogBeside})
        keepOpened(each);
    commits_ = static_cast<uint32_t>(query("PRAGMA user_version")[0][0].toInt64());
    nameTheFileInside();

    // Opened while the path still leads to the file, and read, so that it has the log open too. Without it, what is
    // committed still reaches the file at the stop.
    sqlite3* checkpointer = nullptr;
    if (sqlite3_open_v2(resolved.c_str(), &checkpointer, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_busy_timeout(checkpointer, kBusyWaitMs) != SQLITE_OK
        || sqlite3_exec(checkpointer, kCheckpointerSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
        writeLog(
            "{}: {}: what is committed is written into the file only at the stop", file_, sqlite3_errmsg(checkpointer));
        sqlite3_close(checkpointer);
        return;
    }
    checkpoints_ = std::make_unique<Checkpoints>(checkpointer, checkpointDelay, [this](sqlite3* connection) {
        return noticeLoss(connection) ? std::optional<bool>(isKept_ && isLogEmptied_) : std::nullopt;
    });
    watch_ = std::make_unique<FolderWatch>(
        resolved, [this] { checkpoints_->lookNow(); }, watch);
    if (!watch_->fault().empty()) {
        writeLog("{}: no watch of its folder can be had: {}; a file moved, deleted or replaced is met by a look at its "
                 "path every {} ms instead",
            file_, watch_->fault(), checkpointDelay.count());
        checkpoints_->lookEvery(checkpointDelay);
    }
}

Database::~Database()
{
    watch_.reset();
    checkpoints_.reset();
    noticeLoss(handle_); // so that the log says where what is committed goes
    checkpointAtTheEnd();
    sqlite3_close(handle_);
    for (const Opened& each : opened_)
        close(each.descriptor);
}

// Only when it is there, as the log is not before the database has been read.
void Database::keepOpened(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_PATH | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat found {};
    if (fstat(descriptor, &found) != 0) {
        close(descriptor);
        return;
    }
    opened_.push_back({.path = path, .descriptor = descriptor, .device = found.st_dev, .inode = found.st_ino});
}

// The library skips its own checkpoint at the close once the file has moved, which would leave what was committed
// in the log, beside the path that the file no longer has. Truncated, that log is nothing that a file at its old
// path could take for its own.
void Database::checkpointAtTheEnd()
{
    if (opened_.empty())
        return;
    int logged = 0;
    int written = 0;
    const int result = sqlite3_wal_checkpoint_v2(handle_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &written);
    if (result != SQLITE_OK && (logged < 0 || written < logged))
        writeLog("{}: not all that was committed could be written into the file at the stop: {}", file_,
            sqlite3_errmsg(handle_));
}

Value Database::query(const char* sql, std::initializer_list<Value> arguments)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr) != SQLITE_OK)
        fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finisher(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& argument : arguments) {
        const std::string text = argument.toText();
        if (argument.isNumber())
            sqlite3_bind_int64(statement, ++index, argument.toInt64());
        else
            sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    Value rows = Value::array();
    for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
        if (step != SQLITE_ROW)
            fail();
        Value row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            row.push(column(statement, i));
        rows.push(row);
    }
    return rows;
}

// A loss is dealt with outside the transaction, where the connection can write the log into the file.
void Database::transaction(const std::function<void()>& work)
{
    noticeLoss(handle_);
    query("BEGIN IMMEDIATE");
    try {
        // First, so that the first page that the commit writes into the log, even ahead of its end, counts it.
        if (!opened_.empty())
            query(fmt::format("PRAGMA user_version = {}", static_cast<int32_t>(commits_ + 1)).c_str());
        work();
        failUnlessStillOpened();
        query("COMMIT");
    } catch (...) {
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        noticeLoss(handle_);
        throw;
    }
    ++commits_;
    if (checkpoints_)
        checkpoints_->committed();
}

bool Database::tryTransaction(const std::function<void()>& work)
{
    sqlite3_busy_timeout(handle_, 0);
    bool isDone = false;
    try {
        transaction(work);
        isDone = true;
    } catch (const std::exception&) { // the caller has failed already, and said so
    }
    sqlite3_busy_timeout(handle_, kBusyWaitMs);
    return isDone;
}

void Database::failUnlessStillOpened()
{
    if (const std::optional<std::string> lost = noticeLoss(nullptr))
        throw FileLost(*lost, opened_.front().path);
}

// A stat of each path, a microsecond. One moved away and back is the one that was opened again.
std::optional<std::string> Database::noticeLoss(sqlite3* connection)
{
    const std::lock_guard lock(watching_);
    std::optional<std::string> lost;
    for (Opened& file : opened_) {
        struct stat found {};
        const bool isThere = stat(file.path.c_str(), &found) == 0;
        const int error = errno;
        if (!isThere && error != ENOENT && error != ENOTDIR) {
            lost = lost.value_or(fmt::format("{}: cannot be looked at: {}", file.path, std::strerror(error)));
            continue;
        }
        const bool isLost = !isThere || found.st_dev != file.device || found.st_ino != file.inode;
        if (isLost != file.isLost) {
            file.isLost = isLost;
            if (!isLost)
                writeLog("{} is the file that was opened again; changes are kept", file.path);
        }
        if (isLost)
            lost = lost.value_or(file.path + ": no longer the file that was opened");
    }
    if (std::ranges::none_of(opened_, &Opened::isLost))
        isKept_ = isLogEmptied_ = false; // for the next loss
    else if (connection != nullptr)
        keepWhatIsCommitted(connection);
    return lost;
}

// The library's words alone, such as "unable to open database file", would not say that the folder refused it. Its
// error of the system is kept from the last fault of a file, so it belongs only to such a fault.
void Database::fail() const
{
    const std::string said = fmt::format("{}: {}", file_, sqlite3_errmsg(handle_));
    if (sqlite3_extended_errcode(handle_) == SQLITE_READONLY_DIRECTORY)
        throw std::runtime_error(said + ": its folder cannot be written to");
    const int code = sqlite3_errcode(handle_) & kPrimaryCode;
    const int error = code == SQLITE_CANTOPEN || code == SQLITE_IOERR ? sqlite3_system_errno(handle_) : 0;
    throw std::runtime_error(error == 0 ? said : fmt::format("{}: {}", said, std::strerror(error)));
}

} // namespace vaq::server
