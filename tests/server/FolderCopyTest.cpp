// A server killed while it writes, whose folder is then copied or moved as an operator does it: a start on the copy
// keeps every answered write, since the log beside the file is tied to it by what the two hold.
#include "server/frame/Database.h"
#include "server/frame/Hold.h"
#include "tests/support/Folders.h"
#include "tests/support/Patience.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/WirePlayer.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;

constexpr auto kStartPatience = kHangPatience;
constexpr int kLoggedIn = 110;
// Answered before the kill, so that some are in the file and the last in the log: a checkpoint comes every half second
// at most, and a login of a new account, which hashes its password, about a tenth of one.
constexpr int kAnsweredBeforeKill = 40;
constexpr int kWriters = 8;
constexpr const char* kOtherFileSystem = "/dev/shm";

struct Copying {
    const char* what;
    /// From the folder to a path where nothing is yet, as a shell runs it.
    const char* command;
    bool isToAnotherFileSystem = false;
};

const Copying kCopyings[] = {
    {"cp -a", "cp -a '{from}' '{to}'"},
    {"cp -r", "cp -r '{from}' '{to}'"},
    {"a tar pipe", "mkdir '{to}' && (cd '{from}' && tar cf - .) | (cd '{to}' && tar xf -)"},
    {"moved to another file system", "mv '{from}' '{to}'", true},
};

// The scratch folder's own, or one on another file system that is taken away with it.
struct Destination {
    explicit Destination(bool isOnAnotherFileSystem, const std::string& scratch)
    {
        if (!isOnAnotherFileSystem) {
            path = scratch + "/copy";
            return;
        }
        std::string made = std::string(kOtherFileSystem) + "/vaq-copy-XXXXXX";
        if (mkdtemp(made.data()) == nullptr)
            return;
        folder = made;
        path = made + "/copy";
    }
    Destination(const Destination&) = delete;
    ~Destination()
    {
        if (!folder.empty())
            fs::remove_all(folder);
    }
    std::string folder;
    std::string path;
};

bool isOnAnotherDevice(const std::string& one, const std::string& other)
{
    struct stat first {};
    struct stat second {};
    return stat(one.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 && first.st_dev != second.st_dev;
}

// Logins of new accounts, one after another, until the server is killed in the midst of them: how many were answered.
int killedWhileWriting(ServerProcess& server)
{
    std::atomic<int> answered = 0;
    std::thread writer([&] {
        for (int i = 0;; ++i) {
            const Value reply =
                server.ask(wireQuery("account_login", {fmt::format("p{}", i), kPassword, "yor5", ""}, 1));
            if (recordOf(reply, kLoggedIn).isMissing())
                return;
            ++answered;
        }
    });
    while (answered < kAnsweredBeforeKill)
        std::this_thread::yield();
    server.kill(SIGKILL);
    const bool isEnded = server.end(kStartPatience).has_value();
    writer.join();
    EXPECT_TRUE(isEnded);
    return answered;
}

TEST(FolderCopy, MadeAfterAKillKeepsEveryAnsweredWrite)
{
    for (const Copying& copying : kCopyings) {
        SCOPED_TRACE(copying.what);
        const ScratchFolder scratch;
        const std::string from = fs::canonical(scratch.path()).string() + "/data";
        if (copying.isToAnotherFileSystem && !isOnAnotherDevice(scratch.path(), kOtherFileSystem)) {
            std::printf("%s is on the scratch folder's file system: not moved there\n", kOtherFileSystem);
            continue;
        }
        const Destination to(copying.isToAnotherFileSystem, scratch.path());
        ASSERT_FALSE(to.path.empty());
        fs::create_directory(from);
        int answered = 0;
        {
            ServerProcess server(from + "/world.db");
            ASSERT_NE(server.port(kStartPatience), 0) << server.log();
            answered = killedWhileWriting(server);
        }
        ASSERT_TRUE(fs::exists(from + "/world.db-wal")) << "nothing was left in the log";
        const std::string command =
            fmt::format(fmt::runtime(copying.command), fmt::arg("from", from), fmt::arg("to", to.path));
        ASSERT_EQ(std::system(command.c_str()), 0) << command;

        testing::internal::CaptureStderr();
        int64_t accounts = 0;
        {
            const server::DatabaseHold hold(to.path + "/world.db");
            server::Database database(to.path + "/world.db");
            accounts = database.query("SELECT count(*) FROM accounts")[0][0].toInt64();
            EXPECT_EQ(database.query("PRAGMA integrity_check")[0][0].toText(), "ok");
        }
        const std::string log = testing::internal::GetCapturedStderr();
        // Those on their way at the kill may have been committed too.
        EXPECT_GE(accounts, answered) << log;
        EXPECT_LE(accounts, answered + kWriters) << log;
        EXPECT_EQ(log.find("kept aside"), std::string::npos) << log;
        std::printf("%s: %d answered, %lld found\n", copying.what, answered, static_cast<long long>(accounts));
    }
}

} // namespace
} // namespace vaq::test
