#include "platform/LogFile.h"
#include "platform/Files.h"
#include "tests/support/Folders.h"

#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vaq::test {
namespace {
using testing::EndsWith;
using testing::Optional;
using testing::StartsWith;

TEST(LogFile, EachLineIsOnDiskAtOnceAndTheFileTurnsOverAtItsBound)
{
    const ScratchFolder folder;
    const std::string path = folder.path() + "/logs/run.log";
    Files::replace(path, "an earlier run\n");
    constexpr size_t kPart = 100;
    LogFile log(path, kPart);
    ASSERT_TRUE(log.isOpen());
    log.write("first\n");
    // Read while the file is open, as after a crash.
    EXPECT_EQ(Files::readPath(path), "first\n");

    const std::string line(30, 'x');
    for (int count = 0; count < 10; ++count)
        log.write(line + "\n");
    log.write("last\n");
    const auto now = Files::readPath(path);
    const auto before = Files::readPath(path + ".1");
    ASSERT_TRUE(now && before);
    EXPECT_LE(now->size(), kPart);
    EXPECT_LE(before->size(), kPart);
    EXPECT_THAT(now, Optional(EndsWith(line + "\nlast\n")));
    EXPECT_THAT(before, Optional(StartsWith(line)));
    EXPECT_EQ(Files::readPath(path + ".previous"), "an earlier run\n");
}

// A run that crashed after it turned over has its lines in two parts: both outlive the next start and its turn-over.
TEST(LogFile, TheRunBeforeKeepsBothItsPartsThroughTheNextRunsTurnOver)
{
    const ScratchFolder folder;
    const std::string path = folder.path() + "/run.log";
    constexpr size_t kPart = 20;
    Files::replace(path + ".previous.1", "two runs before\n");
    {
        LogFile crashed(path, kPart);
        crashed.write("crashed, early\n");
        crashed.write("crashed, late\n");
    }
    {
        LogFile next(path, kPart);
        next.write("next, early\n");
        next.write("next, late\n");
    }
    EXPECT_EQ(Files::readPath(path + ".previous.1"), "crashed, early\n");
    EXPECT_EQ(Files::readPath(path + ".previous"), "crashed, late\n");
    EXPECT_EQ(Files::readPath(path + ".1"), "next, early\n");

    std::filesystem::remove(path + ".1");
    Files::replace(path, "a run that never turned over\n");
    LogFile after(path, kPart);
    EXPECT_EQ(Files::readPath(path + ".previous"), "a run that never turned over\n");
    EXPECT_FALSE(Files::readPath(path + ".previous.1")) << "no part of an older run passes for the run before's";
}

// Whatever stands where the log goes is never written through: a link is set aside as it is, and said.
TEST(LogFile, ALinkInTheLogsPlaceIsSetAsideAndWhatItPointsToIsLeftAlone)
{
    const ScratchFolder folder;
    const std::string path = folder.path() + "/run.log";
    const std::string other = folder.path() + "/other";
    Files::replace(other, "not the log's\n");
    std::filesystem::create_symlink(other, path);

    LogFile log(path, 1000);
    log.write("a line\n");
    EXPECT_EQ(Files::readPath(other), "not the log's\n");
    EXPECT_EQ(Files::readPath(path), "a line\n");
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".link"));
    EXPECT_THAT(log.notice(), testing::HasSubstr("symbolic link"));

    // Followed, a link to nowhere would have made a file there.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(folder.path() + "/nowhere", path);
    LogFile again(path, 1000);
    again.write("another line\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/nowhere"));
    EXPECT_EQ(Files::readPath(path), "another line\n");

    // A pipe there is no log, and a reader at its other end would get the lines. (Read, so that a log that would
    // open it the way it opens a file does not wait.)
    const std::string pipe = folder.path() + "/pipe.log";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_FALSE(LogFile(pipe, 1000).isOpen());
    ::close(reader);
}

TEST(LogFile, AppendingToALogNeverFollowsALink)
{
    const ScratchFolder folder;
    const std::string other = folder.path() + "/other";
    Files::replace(other, "not the log's\n");
    std::filesystem::create_symlink(other, folder.path() + "/run.log");
    EXPECT_FALSE(Files::append(folder.path() + "/run.log", "a line\n"));
    EXPECT_EQ(Files::readPath(other), "not the log's\n");
}

} // namespace
} // namespace vaq::test
