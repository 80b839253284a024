// A database file moved under a running server, or its folder renamed: every answered change reaches the file
// where it now is, whether the server is stopped or killed, and the log says where that is.
#include "server/frame/Database.h"
#include "server/frame/Hold.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"
#include "tests/support/Patience.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/WirePlayer.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The pack is read at the start, slowly under the sanitizers.
constexpr auto kStartPatience = kHangPatience;
// Waiting for what the server does by itself, with no request: how long says nothing of how soon it is done.
constexpr auto kWritePatience = kHangPatience;
constexpr auto kPoll = 50ms;
constexpr int kLoggedIn = 110;
constexpr int kAccounts = 10;
constexpr const char* kCountAccounts = "SELECT count(*) FROM accounts";

struct Move {
    const char* what;
    /// Within the scratch folder: where the database is, and where it is then, by its own move or its folder's.
    std::string from;
    std::string to;
    std::string renamedFrom;
    std::string renamedTo;
};

const Move kMoves[] = {
    {"the file renamed", "data/a.db", "data/b.db", "data/a.db", "data/b.db"},
    {"its folder renamed", "data/a.db", "moved/a.db", "data", "moved"},
};

std::string login(const std::string& account)
{
    return wireQuery("account_login", {account, kPassword, "yor5", ""}, 1);
}

// Once it listens: the first login of each account, each answered.
void logInEveryone(ServerProcess& server)
{
    ASSERT_NE(server.port(kStartPatience), 0) << server.log();
    for (int i = 0; i < kAccounts; ++i)
        ASSERT_FALSE(recordOf(server.ask(login(fmt::format("player{}", i))), kLoggedIn).isMissing());
}

std::optional<int> endedBy(ServerProcess& server, int signal)
{
    server.kill(signal);
    return server.end(kStartPatience);
}

TEST(MovedDatabase, StoppedByASignalKeepsEveryAnsweredAccountWhereTheFileNowIs)
{
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.what);
        const ScratchFolder scratch;
        const std::string folder = fs::canonical(scratch.path()).string() + "/";
        fs::create_directory(folder + "data");
        ServerProcess server(folder + move.from);
        ASSERT_NO_FATAL_FAILURE(logInEveryone(server));

        // At once, so that most often the last commits are written into the file only at the stop.
        fs::rename(folder + move.renamedFrom, folder + move.renamedTo);
        const std::optional<int> ended = endedBy(server, SIGTERM);
        ASSERT_TRUE(ended) << "it did not stop";
        EXPECT_TRUE(WIFEXITED(*ended) && WEXITSTATUS(*ended) == 0) << server.log();
        EXPECT_NE(server.log().find(fmt::format("{} was moved to {} while open", folder + move.from, folder + move.to)),
            std::string::npos)
            << server.log();
        EXPECT_EQ(readFileAlone(folder + move.to, kCountAccounts).toInt(), kAccounts);
        EXPECT_FALSE(fs::exists(folder + move.from)) << "it made a new file at the old path";
    }
}

// Killed with no request after the move, once the file alone holds what was answered: which it comes to by itself.
TEST(MovedDatabase, KilledKeepsEveryAnsweredAccountWhereTheFileNowIs)
{
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.what);
        const ScratchFolder scratch;
        const std::string folder = scratch.path() + "/";
        fs::create_directory(folder + "data");
        ServerProcess server(folder + move.from);
        ASSERT_NO_FATAL_FAILURE(logInEveryone(server));

        fs::rename(folder + move.renamedFrom, folder + move.renamedTo);
        const auto inTheFile = [&] { return readFileAlone(folder + move.to, kCountAccounts).toInt(); };
        const auto deadline = std::chrono::steady_clock::now() + kWritePatience;
        while (inTheFile() < kAccounts && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(kPoll);
        ASSERT_TRUE(endedBy(server, SIGKILL)) << "it did not end";
        EXPECT_EQ(readFileAlone(folder + move.to, kCountAccounts).toInt(), kAccounts);
    }
}

// The last commits, which nothing wrote into the file before it moved, are written there when it is closed.
TEST(MovedDatabase, ClosedWritesTheLastCommitsIntoTheMovedFile)
{
    constexpr auto kNever = std::chrono::hours(1);
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.what);
        const ScratchFolder scratch;
        const std::string folder = scratch.path() + "/";
        fs::create_directory(folder + "data");
        testing::internal::CaptureStderr();
        {
            server::Database database(folder + move.from, kNever);
            for (int i = 0; i < kAccounts; ++i) {
                database.transaction([&] {
                    database.query("INSERT INTO accounts (zone, name, password_hash) VALUES (1, ?, '')",
                        {fmt::format("player{}", i)});
                });
            }
            fs::rename(folder + move.renamedFrom, folder + move.renamedTo);
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(" was moved to "), std::string::npos) << log;
        EXPECT_EQ(readFileAlone(folder + move.to, kCountAccounts).toInt(), kAccounts);
    }
}

// Replaced by an older copy of itself while no request comes, once all that was answered is in the file, then
// killed: the server has met it all the same, written what it answered out beside it and left no log that a start
// would replay onto the copy.
TEST(MovedDatabase, ReplacedWhileIdleIsMetAtOnceAndTheCopyIsNotSpoiled)
{
    constexpr int kInTheCopy = kAccounts / 2;
    const ScratchFolder scratch;
    const std::string file = fs::canonical(scratch.path()).string() + "/a.db";
    ServerProcess server(file);
    ASSERT_NE(server.port(kStartPatience), 0) << server.log();
    const auto logIn = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            ASSERT_FALSE(recordOf(server.ask(login(fmt::format("player{}", i))), kLoggedIn).isMissing());
        const auto deadline = std::chrono::steady_clock::now() + kWritePatience;
        while (readFileAlone(file, kCountAccounts).toInt() < to && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(kPoll);
    };
    logIn(0, kInTheCopy);
    fs::copy_file(file, file + ".older");
    logIn(kInTheCopy, kAccounts);
    ASSERT_EQ(readFileAlone(file, kCountAccounts).toInt(), kAccounts) << "never in the file by itself";

    fs::rename(file + ".older", file);
    const std::string says = file + " was replaced while open; what was committed is written out whole to ";
    const auto deadline = std::chrono::steady_clock::now() + kWritePatience;
    while (server.log().find(says) == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kPoll);
    ASSERT_TRUE(endedBy(server, SIGKILL)) << "it did not end";
    const std::string& log = server.log();
    const size_t at = log.find(says);
    ASSERT_NE(at, std::string::npos) << log;
    const std::string copy = log.substr(at + says.size(), log.find(',', at) - at - says.size());
    EXPECT_EQ(readFileAlone(copy, kCountAccounts).toInt(), kAccounts);

    const server::DatabaseHold hold(file);
    server::Database database(file);
    EXPECT_EQ(database.query("PRAGMA integrity_check")[0][0].toText(), "ok");
    EXPECT_EQ(database.query(kCountAccounts)[0][0].toInt(), kInTheCopy);
}

} // namespace
} // namespace vaq::test
