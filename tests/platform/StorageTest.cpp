/*
 * Checks which locations may be read, that reads aside arrive in the order asked, and that a
 * store's changes reach the disk through failures, damaged files and the end of the process. Each
 * test works in a scratch folder, at which the fixture points the folders that Files keeps for the
 * whole process. A replacement may finish after the call that asked for it, so settling
 * replacements is what makes its outcome certain. What must happen as a process ends is played in
 * a forked child, and the parent then reads the files it left.
 */
#include "base/Faults.h"
#include "platform/Files.h"
#include "platform/Loop.h"
#include "platform/Store.h"
#include "tests/support/Folders.h"
#include "tests/support/Patience.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vaq::test {
namespace {

namespace fs = std::filesystem;

struct StorageTest : testing::Test {
    StorageTest() { Files::folders() = {root + "/pack", root + "/storage", root + "/documents"}; }

    // Declared before root, which is initialised from its path; the constructor's body runs once
    // both exist.
    ScratchFolder scratch;
    const std::string root = scratch.path();
};

TEST_F(StorageTest, NoLocationLeavesItsFolder)
{
    // Each file holds its own path, so a read shows which file it reached. The folder pack2 begins
    // with the name of pack: comparing the texts of the paths alone would take it for a part of
    // pack.
    for (const char* path : {"/pack/a/b..txt", "/storage/kept", "/secret", "/pack2/secret"})
        ASSERT_TRUE(Files::replace(root + path, path));

    EXPECT_EQ(Files::read("a/b..txt"), "/pack/a/b..txt");
    EXPECT_EQ(Files::read("file://" + root + "/pack/a/b..txt"), "/pack/a/b..txt");
    EXPECT_EQ(Files::read("app-storage:/kept"), "/storage/kept");
    // The last location is given its length, 13, to keep the zero byte and what follows. Cut at
    // that byte it would be a/b..txt, which exists and would be read.
    for (const std::string& location : std::vector<std::string>{"", "a", "../secret", "a/../../secret",
             root + "/secret", "app-storage:/../secret", "app-storage:/" + root + "/secret",
             "file://" + root + "/secret", "file://" + root + "/pack/../secret", "file://" + root + "/pack2/secret",
             "file://a/b..txt", "http://example.org/a", std::string("a/b..txt\0.png", 13)})
        EXPECT_EQ(Files::read(location), std::nullopt) << location;

    EXPECT_TRUE(isBareFileName("fight_boss.mp3"));
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "file:x"})
        EXPECT_FALSE(isBareFileName(name)) << name;
}

// A large file and the failures, each in its place: a slow read must not let a later one overtake it.
TEST_F(StorageTest, ReadsAsideCompleteOnLaterTurnsInTheOrderAsked)
{
    const std::string large(3 << 20, 'x');
    ASSERT_TRUE(Files::replace(root + "/pack/large", large));
    ASSERT_TRUE(Files::replace(root + "/pack/small", "s"));
    ASSERT_TRUE(Files::replace(root + "/secret", "secret"));
    // Counted from here, since other work may already be pending in the loop.
    const int ioBefore = Loop::pendingIo();
    std::vector<std::pair<std::string, std::optional<std::string>>> arrived;
    for (const char* location : {"large", "missing", "../secret", "small"})
        Files::readAside(location,
            [&, location](std::optional<std::string> bytes) { arrived.emplace_back(location, std::move(bytes)); });
    // No callback may run inside readAside. All four requests count as pending, even the missing
    // file and the refused location, whose failures must wait their turn too.
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(Loop::pendingIo(), ioBefore + 4);

    const auto deadline = std::chrono::steady_clock::now() + kHangPatience;
    // Nothing else turns the loop here. The deadline ends the wait if an answer never comes, and
    // the size is asserted before the list is indexed.
    while (arrived.size() < 4 && std::chrono::steady_clock::now() < deadline) {
        Loop::turn();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(arrived.size(), 4U);
    EXPECT_EQ(arrived[0], std::pair(std::string("large"), std::optional(large)));
    EXPECT_EQ(arrived[1], std::pair(std::string("missing"), std::optional<std::string>()));
    EXPECT_EQ(arrived[2], std::pair(std::string("../secret"), std::optional<std::string>()));
    EXPECT_EQ(arrived[3], std::pair(std::string("small"), std::optional<std::string>("s")));
    EXPECT_EQ(Loop::pendingIo(), ioBefore);
}

TEST_F(StorageTest, TheStoreIsWrittenThrough)
{
    Store store("s");
    store.set("names", Value::array({"เหมย", 7}));
    store.set("gone", 1);
    store.erase("gone");
    // Opened while the first store lives and without settling: a new store must see changes whose
    // writing may still be under way.
    EXPECT_EQ(Store("s").get("names"), Value::array({"เหมย", 7}));
    EXPECT_TRUE(Store("s").get("gone").isMissing());
}

// Writing waits for the disk, for tens of milliseconds on a busy one: a change that changes nothing writes nothing,
// and the others are written away from the frames.
TEST_F(StorageTest, TheStoreIsWrittenOnlyWhenItChangesOrIsBehind)
{
    const std::string path = root + "/storage/s.json";
    // The inode number tells whether the file was replaced, since a replacement puts a new file at
    // the path. Settling first keeps a write still under way from being missed; 0 stands for no
    // file.
    const auto fileId = [&] {
        Files::settleReplacements();
        struct stat about {};
        return ::stat(path.c_str(), &about) == 0 ? about.st_ino : 0;
    };
    Store store("s");
    ASSERT_TRUE(store.set("music", "0"));
    const auto written = fileId();
    EXPECT_NE(written, 0u);
    EXPECT_TRUE(store.set("music", "0"));
    EXPECT_TRUE(store.erase("never set"));
    EXPECT_EQ(fileId(), written);
    EXPECT_TRUE(store.set("music", "1"));
    EXPECT_NE(fileId(), written);
    EXPECT_EQ(Store("s").get("music"), "1");

    // A change that could not be written is written with the next, even one that changes nothing.
    fs::rename(root + "/storage", root + "/away");
    // With a plain file where the folder belongs, s.json cannot be created, whatever the user's
    // rights.
    Files::replace(root + "/storage", "a file in the folder's place");
    store.set("music", "0");
    Files::settleReplacements();
    EXPECT_TRUE(Files::failedReplacing(path));
    // The plain file has to go first, as a folder cannot be renamed onto it.
    fs::remove(root + "/storage");
    fs::rename(root + "/away", root + "/storage");
    // The store has held "0" since the failed write, while the file brought back still says "1".
    // Skipping this call as no change would leave the file behind.
    store.set("music", "0");
    EXPECT_EQ(Store("s").get("music"), "0");
    EXPECT_FALSE(Files::failedReplacing(path));
}

// The last content asked for each path is what the file holds once the process has ended.
TEST_F(StorageTest, ReplacementsAsideEndWithTheLastOfEachPathBeforeTheProcessEnds)
{
    const std::string first = root + "/storage/first";
    const std::string second = root + "/storage/second";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The paths take turns, so each has older contents to be overtaken. The last round is 49,
        // which leaves 49 in the first file and 49 * 2 = 98 in the second.
        for (int round = 0; round < 50; ++round) {
            Files::replaceAside(first, std::to_string(round));
            Files::replaceAside(second, std::to_string(round * 2));
        }
        // Nothing is settled before this, so ending the process has to finish the writes itself.
        endProcess(0);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Files::readPath(first), "49");
    EXPECT_EQ(Files::readPath(second), "98");
}

// A full disk, as a limit on the size of files makes one: the first write that fails says so, since no later change
// may come, and a change kept for the run is written as the process ends, once there is room.
TEST_F(StorageTest, TheFirstWriteThatFailsSaysSoAndWhatItHeldIsWrittenAtTheEndWhenItCan)
{
    // Longer than the 64 bytes that the child may write to a file, so the store cannot fit.
    const std::string name(200, 'n');
    int said[2] = {-1, -1}; // a pipe, which the limit does not reach
    ASSERT_EQ(::pipe(said), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(said[1], STDERR_FILENO);
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // that can be told.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays open, so that the child may raise the
        // soft one again.
        const rlimit small{.rlim_cur = 64, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &small);
        Store store("s");
        store.set("lumacore.currentName", name);
        // The write has to fail while the limit holds; settled later, it could succeed and nothing
        // would be said.
        Files::settleReplacements();
        const rlimit room{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
        endProcess(0);
    }
    ::close(said[1]);
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string output(4096, '\0');
    // A failed read answers -1, which is raised to 0 before it becomes an unsigned size. The
    // parent has closed its writing end, so a child that said nothing gives an empty text instead
    // of a wait without end.
    output.resize(static_cast<size_t>(std::max<ssize_t>(0, ::read(said[0], output.data(), output.size()))));
    ::close(said[0]);
    EXPECT_EQ(output,
        "vaq: cannot write " + root
            + "/storage/s.json (File too large); the last changes of settings and names are "
              "lost unless it can be written later\n");
    EXPECT_EQ(Store("s").get("lumacore.currentName"), name);
}

TEST_F(StorageTest, AnUnreadableStoreIsSetAsideEachTime)
{
    const std::string path = root + "/storage/s.json";
    for (const char* broken : {"{\"cut", "[1]"}) {
        // The store of the round before may still be writing, and would replace the broken text
        // put here.
        Files::settleReplacements();
        Files::replace(path, broken);
        EXPECT_TRUE(Store("s").set("a", 1));
    }
    // The second broken file gets a number, so the first one kept is not overwritten. "[1]" is
    // valid JSON, but no object of names and values.
    EXPECT_EQ(Files::readPath(path + ".unreadable"), "{\"cut");
    EXPECT_EQ(Files::readPath(path + ".unreadable2"), "[1]");
}

// Standard error as a pipe whose reader has gone, as the client has it then: a write there fails.
class BrokenStandardError {
public:
    // With SIGPIPE ignored, a write to the broken pipe fails instead of ending the process.
    BrokenStandardError()
        : saved_(dup(STDERR_FILENO))
        , action_(std::signal(SIGPIPE, SIG_IGN))
    {
        int ends[2];
        if (pipe(ends) == 0) {
            // Closing the only reading end is what breaks the pipe. If no pipe can be made,
            // standard error stays as it was.
            close(ends[0]);
            dup2(ends[1], STDERR_FILENO);
            close(ends[1]);
        }
    }
    // Standard error is put back before the signal's action, so no write can meet the broken pipe
    // with the signal in force.
    ~BrokenStandardError()
    {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::signal(SIGPIPE, action_);
    }

private:
    // A duplicate of the real standard error, owned here and closed by the destructor.
    int saved_;
    void (*action_)(int);
};

TEST_F(StorageTest, AnUnreadableStoreIsSetAsideWhereNothingCanBeSaid)
{
    const std::string path = root + "/storage/s.json";
    Files::replace(path, "{\"cut");
    Files::settleReplacements();
    bool isSet = false;
    {
        // The result leaves this block, so that the checks run with standard error working again.
        const BrokenStandardError broken;
        isSet = Store("s").set("a", 1);
    }
    EXPECT_TRUE(isSet);
    EXPECT_EQ(Files::readPath(path + ".unreadable"), "{\"cut");
}

TEST_F(StorageTest, AStoreThatCannotBeWrittenSaysSoAndHoldsForTheRun)
{
    Files::replace(root + "/storage", "a file in the folder's place");
    Store store("s");
    store.set("a", 1);
    Files::settleReplacements();
    // The value is the same as before, yet the call tries again and answers false, because the
    // earlier write failed. The store still gives the value from memory.
    EXPECT_FALSE(store.set("a", 1));
    EXPECT_EQ(store.get("a").toInt(), 1);
    EXPECT_FALSE(Files::ensureWritableFolder(root + "/storage"));
}

} // namespace
} // namespace vaq::test
