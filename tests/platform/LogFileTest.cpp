#include "platform/LogFile.h"
#include "platform/Files.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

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
}

} // namespace
} // namespace vaq::test
