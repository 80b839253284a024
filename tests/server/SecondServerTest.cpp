// One server at a time on a database: a second one refuses to start, naming the database and its holder, while the
// first goes on, whatever path leads it to the file, and whichever of this build and the one before starts second; a
// killed server leaves nothing that holds it.
#include "server/World.h"
#include "tests/support/Folders.h"
#include "tests/support/Patience.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/WirePlayer.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The pack is read at the start, slowly under the sanitizers.
constexpr auto kStartPatience = kHangPatience;
constexpr int kLoggedIn = 110;

std::string login(const std::string& account)
{
    return wireQuery("account_login", {account, kPassword, "yor5", ""}, 1);
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Ended, and said that the database is held by that process.
void expectRefused(ServerProcess& second, const std::string& database, pid_t holder, const std::string& what)
{
    const std::optional<int> ended = second.end(kStartPatience);
    ASSERT_TRUE(ended) << what << ": the second server still runs";
    EXPECT_TRUE(WIFEXITED(*ended) && WEXITSTATUS(*ended) == 1) << what;
    const std::string said = second.log();
    EXPECT_NE(
        said.find("the database " + database + " is in use by another server (process " + std::to_string(holder) + ")"),
        std::string::npos)
        << what << ": " << said;
}

TEST(SecondServer, OnAHeldDatabaseRefusesToStartSayingWhoHoldsIt)
{
    const ScratchFolder folder;
    const std::string database = folder.path() + "/world.db";
    ServerProcess first(database);
    ASSERT_NE(first.port(kStartPatience), 0) << first.log();
    ASSERT_FALSE(recordOf(first.ask(login("somchai")), kLoggedIn).isMissing());

    ServerProcess second(database);
    const std::optional<int> ended = second.end(kStartPatience);
    ASSERT_TRUE(ended) << "the second server still runs";
    EXPECT_TRUE(WIFEXITED(*ended) && WEXITSTATUS(*ended) != 0);
    const std::string said = second.log();
    EXPECT_NE(said.find("the database " + database + " is in use by another server"), std::string::npos) << said;
    EXPECT_NE(said.find(std::to_string(first.pid())), std::string::npos) << said;
    EXPECT_FALSE(recordOf(first.ask(login("somchai")), kLoggedIn).isMissing()) << "the first server stopped";

    first.kill(SIGKILL);
    ASSERT_TRUE(first.end(kStartPatience));
    ServerProcess third(database);
    ASSERT_NE(third.port(kStartPatience), 0) << third.log();
    EXPECT_FALSE(recordOf(third.ask(login("somchai")), kLoggedIn).isMissing());
}

struct OtherPath {
    const char* what;
    /// From the folder of the database "world.db" to another path to it, which it may make.
    std::function<std::string(const std::string& folder)> make;
};

const OtherPath kOtherPaths[] = {
    {"a symbolic link",
        [](const std::string& folder) {
            fs::create_symlink(folder + "/world.db", folder + "/link.db");
            return folder + "/link.db";
        }},
    {"a relative link in another folder",
        [](const std::string& folder) {
            fs::create_directory(folder + "/other");
            fs::create_symlink("../world.db", folder + "/other/link.db");
            return folder + "/other/link.db";
        }},
    {"a hard link, whose log would be its own",
        [](const std::string& folder) {
            fs::create_hard_link(folder + "/world.db", folder + "/hard.db");
            return folder + "/hard.db";
        }},
    {"a linked folder",
        [](const std::string& folder) {
            fs::create_directory_symlink(folder, folder + "/again");
            return folder + "/again/world.db";
        }},
    {"a relative path", [](const std::string&) { return std::string("world.db"); }},
    {"a longer path", [](const std::string& folder) { return folder + "/.//world.db"; }},
};

TEST(SecondServer, ByAnyPathToTheFileIsRefused)
{
    const ScratchFolder folder;
    ServerProcess first(folder.path() + "/world.db");
    ASSERT_NE(first.port(kStartPatience), 0) << first.log();
    ASSERT_FALSE(recordOf(first.ask(login("somchai")), kLoggedIn).isMissing());

    for (const OtherPath& other : kOtherPaths) {
        const std::string database = other.make(folder.path());
        ServerProcess second(database, "", folder.path());
        expectRefused(second, database, first.pid(), other.what);
    }
    EXPECT_FALSE(recordOf(first.ask(login("somchai")), kLoggedIn).isMissing()) << "the first server stopped";
}

// The first still has the log beside it, which a new file there would take for its own.
TEST(SecondServer, OnThePathOfADeletedFileIsRefusedWhileTheFirstRuns)
{
    const ScratchFolder folder;
    const std::string database = folder.path() + "/world.db";
    ServerProcess first(database);
    ASSERT_NE(first.port(kStartPatience), 0) << first.log();
    ASSERT_FALSE(recordOf(first.ask(login("somchai")), kLoggedIn).isMissing());
    fs::remove(database);
    ServerProcess second(database);
    expectRefused(second, database, first.pid(), "a deleted file");
}

// Started together on a database that is not there yet: one makes it, and the other is refused.
TEST(SecondServer, RacingTheFirstToMakeTheFileIsRefused)
{
    const ScratchFolder folder;
    const std::string database = folder.path() + "/world.db";
    ServerProcess one(database);
    ServerProcess other(database);
    const int onePort = one.port(kStartPatience);
    const int otherPort = other.port(kStartPatience);
    ASSERT_TRUE((onePort == 0) != (otherPort == 0)) << one.log() << other.log();
    ServerProcess& running = onePort != 0 ? one : other;
    ServerProcess& refused = onePort != 0 ? other : one;
    expectRefused(refused, database, running.pid(), "the slower one");
    EXPECT_FALSE(recordOf(running.ask(login("somchai")), kLoggedIn).isMissing());
}

// A name that the library would take for a URI names a file of that name, beside the other.
TEST(SecondServer, TakesAUriAsAPlainPath)
{
    const ScratchFolder folder;
    ServerProcess first(folder.path() + "/world.db");
    ASSERT_NE(first.port(kStartPatience), 0) << first.log();
    for (const char* name : {"file:world.db", "file:world.db?mode=memory"}) {
        ServerProcess second(name, "", folder.path());
        ASSERT_NE(second.port(kStartPatience), 0) << name << ": " << second.log();
        EXPECT_FALSE(recordOf(second.ask(login("somchai")), kLoggedIn).isMissing()) << name;
        EXPECT_TRUE(fs::is_regular_file(folder.path() + "/" + std::string(name))) << name;
    }
}

// A file that an older server kept beside the database, now a link that someone has put there: the server neither
// writes through it, nor locks what it leads to, nor fails for it.
TEST(SecondServer, LeavesALinkBesideTheDatabaseAlone)
{
    const ScratchFolder folder;
    const std::string mine = folder.path() + "/mine.txt";
    const std::string kept = "the test's own\n";
    std::ofstream(mine) << kept;
    // As a program of the test's own would lock it: nothing that the server should wait for or be refused by.
    const int locked = open(mine.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(locked, LOCK_EX), 0);
    for (const std::string& target : {mine, folder.path() + "/nowhere"}) {
        fs::remove(folder.path() + "/world.db-lock");
        fs::create_symlink(target, folder.path() + "/world.db-lock");
        ServerProcess server(folder.path() + "/world.db");
        ASSERT_NE(server.port(kStartPatience), 0) << target << ": " << server.log();
        EXPECT_FALSE(recordOf(server.ask(login("somchai")), kLoggedIn).isMissing()) << target;
    }
    EXPECT_EQ(readFile(mine), kept);
    EXPECT_FALSE(fs::exists(folder.path() + "/nowhere"));
    close(locked);
}

// The build before held a database by a lock on this file beside it, by the path that it was given.
constexpr const char* kOldLockBeside = "-lock";
constexpr auto kOldBuildPatience = kHangPatience;

// Whether a server of the build before could hold the database now: as it did, it makes the file, following a link.
bool oldBuildCouldHold(const std::string& database)
{
    const int descriptor = open((database + kOldLockBeside).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    const bool isHeld = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    close(descriptor);
    return isHeld;
}

// A server of the build before, which holds the database as it did, until it is killed.
class OldBuild {
public:
    explicit OldBuild(const std::string& database)
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            const int descriptor = open((database + kOldLockBeside).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            const std::string pid = std::to_string(getpid()) + "\n";
            const bool isHeld = descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0
                && ftruncate(descriptor, 0) == 0 && pwrite(descriptor, pid.data(), pid.size(), 0) == std::ssize(pid);
            [[maybe_unused]] const ssize_t said = write(ready[1], isHeld ? "y" : "n", 1);
            for (;;)
                pause();
        }
        close(ready[1]);
        pollfd readable{.fd = ready[0], .events = POLLIN, .revents = 0};
        char said = 0;
        isHeld_ = poll(&readable, 1, static_cast<int>(std::chrono::milliseconds(kOldBuildPatience).count())) == 1
            && read(ready[0], &said, 1) == 1 && said == 'y';
        close(ready[0]);
    }
    OldBuild(const OldBuild&) = delete;
    OldBuild& operator=(const OldBuild&) = delete;
    ~OldBuild() { stop(); }

    void stop()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    bool isHeld() const { return isHeld_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
    bool isHeld_ = false;
};

TEST(SecondServer, AfterOneOfTheBuildBeforeIsRefused)
{
    const ScratchFolder folder;
    const std::string database = folder.path() + "/world.db";
    OldBuild old(database);
    ASSERT_TRUE(old.isHeld());
    ServerProcess second(database);
    expectRefused(second, database, old.pid(), "after the build before");

    old.stop();
    ServerProcess after(database);
    ASSERT_NE(after.port(kStartPatience), 0) << after.log();
    EXPECT_FALSE(recordOf(after.ask(login("somchai")), kLoggedIn).isMissing());
}

// Its file beside the database, whether made by the server or there before, which the server then leaves as it was.
TEST(SecondServer, RefusesOneOfTheBuildBeforeStartedSecond)
{
    for (const bool isThereBefore : {false, true}) {
        SCOPED_TRACE(isThereBefore ? "a file there before" : "a file that the server makes");
        const ScratchFolder folder;
        const std::string database = folder.path() + "/world.db";
        const std::string before = "the test's own\n";
        if (isThereBefore)
            std::ofstream(database + kOldLockBeside) << before;
        ServerProcess first(database);
        ASSERT_NE(first.port(kStartPatience), 0) << first.log();
        EXPECT_FALSE(oldBuildCouldHold(database));
        EXPECT_EQ(readFile(database + kOldLockBeside), isThereBefore ? before : std::to_string(first.pid()) + "\n");
        EXPECT_FALSE(recordOf(first.ask(login("somchai")), kLoggedIn).isMissing());

        first.kill(SIGTERM);
        ASSERT_TRUE(first.end(kStartPatience));
        EXPECT_TRUE(oldBuildCouldHold(database)) << "the server stopped, and still holds it";
    }
}

// A server of the build before was most often given the file's real path; this one, given a link to it, holds that
// one's file beside it too, in either order.
TEST(SecondServer, ByALinkMeetsOneOfTheBuildBeforeByTheRealPath)
{
    const ScratchFolder folder;
    const std::string database = folder.path() + "/world.db";
    const std::string link = folder.path() + "/link.db";
    fs::create_symlink(database, link);
    {
        ServerProcess first(link);
        ASSERT_NE(first.port(kStartPatience), 0) << first.log();
        EXPECT_FALSE(oldBuildCouldHold(database)) << "by the real path";
        EXPECT_FALSE(oldBuildCouldHold(link)) << "by the link";
    }
    OldBuild old(database);
    ASSERT_TRUE(old.isHeld());
    ServerProcess second(link);
    expectRefused(second, database, old.pid(), "after the build before by the real path");
}

// As tests run servers: one after another on a database in one process, but never two at once.
TEST(SecondServer, InTheSameProcessIsRefusedToo)
{
    const ScratchFolder folder;
    server::Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    {
        server::World first(options);
        EXPECT_THROW(server::World second(options), std::runtime_error);
        fs::create_symlink(options.databaseFile, folder.path() + "/link.db");
        server::Options linked = options;
        linked.databaseFile = folder.path() + "/link.db";
        EXPECT_THROW(server::World second(linked), std::runtime_error);
        EXPECT_FALSE(WirePlayer(first, "malee").session.empty());
    }
    server::World after(options);
    EXPECT_FALSE(WirePlayer(after, "somchai").session.empty());
}

} // namespace
} // namespace vaq::test
