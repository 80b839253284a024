// Two clients on one data folder would each write the whole store over the other's changes: the second one ends,
// and leaves the first and its files as they were.
#include "tests/dist/Running.h"
#include "tests/support/Folders.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;

// No server answers there: the client asks and waits, which is all that this needs of it.
const std::vector<std::string> kArguments = {"--zones", "http://127.0.0.1:9/mxserver/main.php"};

std::string contentOf(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(DataFolder, ASecondClientOnItEndsAndTheFirstKeepsItsStore)
{
    const ScratchFolder home;
    const fs::path data = home.path() + "/data/vaq";
    const fs::path store = data / "com.lumacore.vaq.json";
    fs::create_directories(data);
    // What the first client changed: it turned the sound effects off.
    std::ofstream(store) << R"({"sound_effect":"1"})";
    const fs::path client = binFolder() / "vaq";

    Running first(client, kArguments, home.path());
    ASSERT_TRUE(first.waitForOutput(kClientIsUp)) << first.output();
    {
        Running second(client, kArguments, home.path());
        EXPECT_EQ(second.waitForEnd().value_or("not at all"), "with status 1");
        const std::string refusal =
            fmt::format("another vaq (process {}) is running on the data folder {}", first.pid(), data.string());
        EXPECT_THAT(second.output(), HasSubstr(refusal));
        EXPECT_THAT(contentOf(home.path() + "/state/vaq/logs/tavo.log"), HasSubstr(refusal));
    }
    EXPECT_TRUE(runs(first.pid()));
    EXPECT_EQ(contentOf(store), R"({"sound_effect":"1"})");

    // The folder is free again as soon as its client has gone, however it went.
    ::kill(first.pid(), SIGKILL);
    EXPECT_EQ(first.waitForEnd().value_or("not at all"), fmt::format("by signal {}", SIGKILL));
    Running third(client, kArguments, home.path());
    EXPECT_TRUE(third.waitForOutput(kClientIsUp)) << third.output();
    ::kill(third.pid(), SIGTERM);
    EXPECT_EQ(third.waitForEnd().value_or("not at all"), "with status 0");
    EXPECT_EQ(contentOf(store), R"({"sound_effect":"1"})");
}

} // namespace
} // namespace vaq::test
