// A database file moved, deleted or replaced under a server that is then killed, and a log left beside a file that
// it was not written for: what was committed is in a file that is found, and no log is replayed onto another file.
// The server is a child that commits, meets the fault with one more transaction and ends at once, as a kill would
// end it, with nothing written into the file in between but what that transaction did about the fault.
#include "server/frame/Database.h"
#include "server/frame/Hold.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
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

// A server killed with all that it committed in the log, whose file is then taken away or replaced by another
// database before the next start: the log is kept aside, whole, and the file at the path is read as it is.
TEST(LostDatabase, AStartKeepsAsideALogBesideNoDatabaseOrOneThatItDoesNotFit)
{
    constexpr int kOtherAccounts = 2;
    for (const bool isReplaced : {false, true}) {
        SCOPED_TRACE(isReplaced ? "beside another database" : "beside no database");
        const ScratchFolder scratch;
        const std::string file = fs::canonical(scratch.path()).string() + "/a.db";
        ASSERT_TRUE(killedAfter([&] {
            server::Database& database = *new server::Database(file, kNever); // open at the end
            addAccounts(database, 0, kAccounts);
        }));
        fs::rename(file, file + ".its");
        if (isReplaced) {
            server::Database other(file + ".other");
            addAccounts(other, 0, kOtherAccounts);
        }
        if (isReplaced)
            fs::rename(file + ".other", file);

        const Start start = startOn(file);
        EXPECT_EQ(start.accounts, isReplaced ? kOtherAccounts : 0) << start.log;
        EXPECT_EQ(start.integrity, "ok") << start.log;
        const std::string aside = file + "-wal.kept-1";
        EXPECT_NE(start.log.find("is kept aside as " + aside), std::string::npos) << start.log;
        // Beside the file that it was written for, it is that file's whole log.
        fs::copy_file(aside, file + ".its-wal");
        EXPECT_EQ(runSql(file + ".its", kCountAccounts).toInt(), kAccounts);
    }
}

} // namespace
} // namespace vaq::test
