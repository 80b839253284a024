// A database file moved, deleted or replaced under a server that is then killed, and a log left beside a file that
// it was not written for: what was committed is in a file that is found, and no log is replayed onto another file.
// The server is a child that commits, meets the fault with one more transaction and ends at once, as a kill would
// end it, with nothing written into the file in between but what that transaction did about the fault.
#include "server/frame/Database.h"
#include "server/frame/Hold.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"
#include "tests/support/Patience.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;

// Never by itself within a test: all that was committed stays in the log until the fault is met.
constexpr auto kNever = std::chrono::hours(1);
constexpr int kAccounts = 10;
constexpr int kOlderAccounts = 3;
constexpr const char* kCountAccounts = "SELECT count(*) FROM accounts";
constexpr std::string_view kWrittenOut = "written out whole to ";

void addAccounts(server::Database& database, int from, int count)
{
    for (int i = from; i < from + count; ++i) {
        database.transaction([&] {
            database.query(
                "INSERT INTO accounts (zone, name, password_hash) VALUES (1, ?, '')", {fmt::format("player{}", i)});
        });
    }
}

// In a child, which ends without closing anything that `work` leaves open; whether it came to its end.
bool killedAfter(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What a start on `file` finds there, read as the server reads it, and what it says.
struct Start {
    int64_t accounts = -1;
    std::string integrity;
    std::string log;
};

Start startOn(const std::string& file)
{
    Start start;
    testing::internal::CaptureStderr();
    {
        const server::DatabaseHold hold(file);
        server::Database database(file);
        start.accounts = database.query(kCountAccounts)[0][0].toInt64();
        start.integrity = database.query("PRAGMA integrity_check")[0][0].toText();
    }
    start.log = testing::internal::GetCapturedStderr();
    return start;
}

struct Fault {
    const char* what;
    /// Under the running server, in its folder; `older` is a copy of the file as it was a while before.
    void (*make)(const std::string& folder);
    /// Where all that was committed is then, as the file itself: a name that the log gives starts so.
    const char* keptIn;
    /// Of the file that stands at the old path, which a start reads, with nothing of the killed server's log.
    int atTheOldPath;
};

const Fault kFaults[] = {
    {"moved", [](const std::string& folder) { fs::rename(folder + "a.db", folder + "b.db"); }, "b.db", 0},
    {"deleted", [](const std::string& folder) { fs::remove(folder + "a.db"); }, "a.db", kAccounts},
    {"copied to another place and deleted",
        [](const std::string& folder) {
            fs::copy_file(folder + "a.db", folder + "copy.db");
            fs::remove(folder + "a.db");
        },
        "a.db", kAccounts},
    {"replaced by an older copy of itself",
        [](const std::string& folder) { fs::rename(folder + "older.db", folder + "a.db"); }, "a.db.kept-",
        kOlderAccounts},
};

TEST(LostDatabase, AKilledServerLeavesAllThatWasCommittedInAFileThatIsFoundAndSpoilsNoOther)
{
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        const ScratchFolder scratch;
        const std::string folder = fs::canonical(scratch.path()).string() + "/";
        ASSERT_TRUE(killedAfter([&] {
            server::Database& database = *new server::Database(folder + "a.db", kNever); // open at the end
            addAccounts(database, 0, kOlderAccounts);
            database.query("VACUUM INTO ?", {folder + "older.db"});
            addAccounts(database, kOlderAccounts, kAccounts - kOlderAccounts);
            testing::internal::CaptureStderr();
            fault.make(folder);
            try {
                addAccounts(database, kAccounts, 1);
            } catch (const std::runtime_error&) { // refused, as it would be kept nowhere
            }
            const std::string log = testing::internal::GetCapturedStderr();
            std::string kept = folder + fault.keptIn;
            if (const size_t at = log.find(kWrittenOut); at != std::string::npos)
                kept = log.substr(at + kWrittenOut.size(), log.find(',', at) - at - kWrittenOut.size());
            EXPECT_TRUE(kept.starts_with(folder + fault.keptIn)) << log;
            fs::copy_file(kept, folder + "found.db");
        })) << "the server's child failed";

        // As the file alone holds it: nothing of it was left in a log that the next start would not find.
        EXPECT_EQ(readFileAlone(folder + "found.db", kCountAccounts).toInt(), kAccounts);
        EXPECT_EQ(readFileAlone(folder + "found.db", "PRAGMA integrity_check").toText(), "ok");
        const Start start = startOn(folder + "a.db");
        EXPECT_EQ(start.accounts, fault.atTheOldPath) << start.log;
        EXPECT_EQ(start.integrity, "ok") << start.log;
    }
}

// As a dump of the file and a load of it make it: each table anew, filled, and then the indexes. The header's name and
// count of commits are not kept.
void copyTableByTable(const std::string& from, const std::string& to)
{
    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open(to.c_str(), &copy), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(copy, sqlite3_close);
    const auto run = [&](const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(copy, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(copy);
    };
    run(fmt::format("ATTACH '{}' AS its", from));
    std::vector<std::pair<std::string, std::string>> made; // each table's name, or nothing for an index, and its sql
    sqlite3_exec(
        copy, "SELECT type = 'table', name, sql FROM its.sqlite_schema WHERE sql NOT NULL ORDER BY type = 'index'",
        [](void* into, int, char** columns, char**) {
            static_cast<decltype(made)*>(into)->emplace_back(*columns[0] == '1' ? columns[1] : "", columns[2]);
            return 0;
        },
        &made, nullptr);
    run("BEGIN");
    for (const auto& [table, sql] : made) {
        run(sql);
        if (!table.empty())
            run(fmt::format("INSERT INTO main.\"{0}\" SELECT * FROM its.\"{0}\"", table));
    }
    run("COMMIT");
    run("DETACH its");
}

// What stands at the path at the next start, in place of the file that a killed server left its commits for.
struct Stand {
    const char* what;
    /// Given the killed server's file, moved away, beside its older copies.
    void (*make)(const std::string& file);
    int accounts; ///< that a start then finds at the path
    const char* said; ///< of the log that is kept aside
};

constexpr int kInTheLogsBase = 5; // accounts
constexpr int kInTheVacuumedCopy = 7;
// A dump holds what the killed server had moved into its file, which its last checkpoint before the kill decides.
int dumpedAccounts = 0;
constexpr int kAsDumped = -1;

const Stand kStands[] = {
    {"nothing", [](const std::string&) {}, 0, "beside no database"},
    {"another database",
        [](const std::string& file) {
            {
                server::Database other(file + ".other");
                addAccounts(other, 0, kOlderAccounts - 1);
            }
            fs::rename(file + ".other", file);
        },
        kOlderAccounts - 1, "beside another database than the one that it was written for"},
    {"an older copy of the file, of a state before the log's",
        [](const std::string& file) { fs::rename(file + ".copied", file); }, kOlderAccounts,
        "beside an older copy of the database that it was written for, and holds later commits"},
    {"an older copy made table by table, of a state within the log",
        [](const std::string& file) { fs::rename(file + ".vacuumed", file); }, kInTheVacuumedCopy,
        "beside an older copy of the database that it was written for, and holds later commits"},
    {"a copy made table by table by the shell's dump, which names no database",
        [](const std::string& file) {
            copyTableByTable(file + ".its", file + ".dumped");
            dumpedAccounts = runSql(file + ".dumped", kCountAccounts).toInt();
            fs::rename(file + ".dumped", file);
        },
        kAsDumped, "beside a database that names none, as a copy made table by table"},
};

// A server killed with all that it committed since a checkpoint in the log, whose file is then taken away or
// replaced by another database, or by an older copy of itself, before the next start: the log is kept aside, whole,
// the line says which file it stands beside, and the file at the path is read as it is.
TEST(LostDatabase, AStartKeepsAsideALogBesideNoDatabaseOrOneThatItDoesNotFit)
{
    for (const Stand& stand : kStands) {
        SCOPED_TRACE(stand.what);
        const ScratchFolder scratch;
        const std::string file = fs::canonical(scratch.path()).string() + "/a.db";
        ASSERT_TRUE(killedAfter([&] {
            server::Database& database = *new server::Database(file, kNever); // open at the end
            addAccounts(database, 0, kOlderAccounts);
            database.startTheLogAfresh();
            fs::copy_file(file, file + ".copied");
            addAccounts(database, kOlderAccounts, kInTheLogsBase - kOlderAccounts);
            database.startTheLogAfresh();
            addAccounts(database, kInTheLogsBase, kInTheVacuumedCopy - kInTheLogsBase);
            database.query("VACUUM INTO ?", {file + ".vacuumed"});
            addAccounts(database, kInTheVacuumedCopy, kAccounts - kInTheVacuumedCopy);
        }));
        fs::rename(file, file + ".its");
        stand.make(file);

        const Start start = startOn(file);
        EXPECT_EQ(start.accounts, stand.accounts == kAsDumped ? dumpedAccounts : stand.accounts) << start.log;
        EXPECT_EQ(start.integrity, "ok") << start.log;
        const std::string aside = file + "-wal.kept-1";
        EXPECT_NE(start.log.find(fmt::format("a log {}, with", stand.said)), std::string::npos) << start.log;
        EXPECT_NE(start.log.find("is kept aside as " + aside), std::string::npos) << start.log;
        // Beside the file that it was written for, it is that file's whole log.
        fs::copy_file(aside, file + ".its-wal");
        EXPECT_EQ(runSql(file + ".its", kCountAccounts).toInt(), kAccounts);
    }
}

// A file of a build before whose indexes came after all its tables, as a copy made table by table lays them out: such
// a copy of the state that the log starts from has the very list of tables on its first page, yet its other pages lie
// otherwise, and the log is not its own.
TEST(LostDatabase, ACopyMadeTableByTableOfTheStateThatTheLogStartsFromIsNotTakenForTheFile)
{
    const ScratchFolder scratch;
    const std::string file = fs::canonical(scratch.path()).string() + "/a.db";
    {
        sqlite3* older = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &older), SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(older, sqlite3_close);
        ASSERT_EQ(sqlite3_exec(older,
                      "PRAGMA journal_mode = WAL;"
                      "CREATE TABLE accounts (id INTEGER PRIMARY KEY, zone INTEGER NOT NULL, name TEXT NOT NULL, "
                      "password_hash TEXT NOT NULL, session_hash TEXT, last_request_hash TEXT, last_reply TEXT, "
                      "UNIQUE (zone, name));"
                      "CREATE TABLE state (owner INTEGER NOT NULL, part TEXT NOT NULL, json TEXT NOT NULL, "
                      "PRIMARY KEY (owner, part));"
                      "CREATE TABLE file_identity (device INTEGER NOT NULL, inode INTEGER NOT NULL, made INTEGER "
                      "NOT NULL, log_device INTEGER NOT NULL, log_inode INTEGER NOT NULL, log_made INTEGER NOT NULL);"
                      "CREATE TABLE file_place (path TEXT NOT NULL);"
                      "CREATE TABLE orders (zone INTEGER NOT NULL, id TEXT NOT NULL, player_id INTEGER NOT NULL, "
                      "PRIMARY KEY (zone, id));",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
    }
    ASSERT_TRUE(killedAfter([&] {
        server::Database& database = *new server::Database(file, kNever); // open at the end
        addAccounts(database, 0, kOlderAccounts);
        database.startTheLogAfresh();
        database.query("VACUUM INTO ?", {file + ".vacuumed"});
        addAccounts(database, kOlderAccounts, kAccounts - kOlderAccounts);
    }));
    fs::rename(file, file + ".its");
    fs::rename(file + ".vacuumed", file);

    const Start start = startOn(file);
    EXPECT_EQ(start.accounts, kOlderAccounts) << start.log;
    EXPECT_EQ(start.integrity, "ok") << start.log;
    EXPECT_NE(start.log.find("is kept aside as " + file + "-wal.kept-1"), std::string::npos) << start.log;
    fs::copy_file(file + "-wal.kept-1", file + ".its-wal");
    EXPECT_EQ(runSql(file + ".its", kCountAccounts).toInt(), kAccounts);
}

// Renamed under a server that was killed before it met the rename: a start on the new name takes the log that was
// left at the old path, where nothing stands, and keeps every commit.
TEST(LostDatabase, AStartOnTheNewNameAfterARenameTakesTheLogLeftAtTheOldPath)
{
    const ScratchFolder scratch;
    const std::string folder = fs::canonical(scratch.path()).string() + "/";
    ASSERT_TRUE(killedAfter([&] {
        server::Database& database = *new server::Database(folder + "a.db", kNever); // open at the end
        addAccounts(database, 0, kAccounts);
    }));
    fs::rename(folder + "a.db", folder + "b.db");
    const Start start = startOn(folder + "b.db");
    EXPECT_EQ(start.accounts, kAccounts) << start.log;
    EXPECT_EQ(start.integrity, "ok") << start.log;
    EXPECT_NE(start.log.find(fmt::format("{}a.db-wal: the log of {}b.db, left at the path that it had, is taken "
                                         "beside it with {} commits",
                  folder, folder, kAccounts)),
        std::string::npos)
        << start.log;
    EXPECT_FALSE(fs::exists(folder + "a.db-wal"));
}

// Where the system gives no watch of the folder, a file deleted while no request comes is met all the same, by a look
// at its path with each wait for a checkpoint, and the log says that the watch is missing.
TEST(LostDatabase, WithoutAWatchOfTheFolderAFileDeletedWhileIdleIsMetByALookAtItsPath)
{
    constexpr auto kLookEvery = std::chrono::milliseconds(20);
    constexpr auto kPoll = std::chrono::milliseconds(5);
    const ScratchFolder scratch;
    const std::string file = fs::canonical(scratch.path()).string() + "/a.db";
    std::string log;
    ASSERT_TRUE(killedAfter([&] {
        testing::internal::CaptureStderr();
        server::Database& database =
            *new server::Database(file, kLookEvery, server::FolderWatch::Asked::None); // open at the end
        addAccounts(database, 0, kAccounts);
        const auto untilTheFileHoldsThemAll = [&] {
            const auto deadline = std::chrono::steady_clock::now() + kHangPatience;
            while (
                readFileAlone(file, kCountAccounts).toInt() != kAccounts && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(kPoll);
        };
        untilTheFileHoldsThemAll(); // by the checkpoint after the last commit, so that none is due
        fs::remove(file);
        untilTheFileHoldsThemAll(); // as the copy that it writes out, put at the path, which only a look brings about
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(file + ": no watch of its folder can be had: "), std::string::npos) << said;
        EXPECT_NE(said.find(file + " was deleted while open"), std::string::npos) << said;
    }));
    const Start start = startOn(file);
    EXPECT_EQ(start.accounts, kAccounts) << start.log;
    EXPECT_EQ(start.integrity, "ok") << start.log;
}

} // namespace
} // namespace vaq::test
