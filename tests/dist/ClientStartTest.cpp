// The client alone, started where its machine fails it: a fault that keeps it from starting is said on standard
// error and in its log (and in its box on a desktop), and a limit on the size of files does not end it.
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

std::string contentOf(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct StartFault {
    const char* what;
    std::vector<std::string> settings;
    std::string said;
    bool logged;
};

TEST(ClientStart, AFaultThatKeepsItFromStartingIsSaidAndLogged)
{
    const ScratchFolder home;
    const std::string& at = home.path();
    std::ofstream(at + "/file") << "not a folder";
    fs::create_directories(at + "/data");
    std::ofstream(at + "/data/vaq") << "not a folder";
    const StartFault faults[] = {
        {"the data folder a file", {},
            fmt::format("vaq: cannot write to the data folder {}/data/vaq (it is a file, not a folder)\n", at), true},
        {"the data folder under a file", {"XDG_DATA_HOME=" + at + "/file/data"},
            fmt::format(
                "vaq: cannot write to the data folder {0}/file/data/vaq ({0}/file is a file, not a folder)\n", at),
            true},
        // Not a folder at the root, nor one under wherever it was started.
        {"no HOME", {"HOME=", "XDG_DATA_HOME=", "XDG_STATE_HOME="},
            "vaq: neither HOME nor XDG_DATA_HOME is set to a folder (an absolute path), so the game has nowhere to "
            "keep its files\n",
            false},
    };
    for (const StartFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        Running client(binFolder() / "vaq", kArguments, at, fault.settings);
        EXPECT_EQ(client.waitForEnd().value_or("not at all"), "with status 1");
        EXPECT_THAT(client.output(), HasSubstr(fault.said));
        if (fault.logged) {
            EXPECT_THAT(contentOf(at + "/state/vaq/logs/tavo.log"), HasSubstr(fault.said.substr(sizeof "vaq:")));
        }
    }
}

// The sound library's shared memory is larger than the limit: it fails, and the game goes on without sound.
TEST(ClientStart, AClientUnderAFileSizeLimitRunsAndQuitsAsAsked)
{
    const ScratchFolder home;
    Running client(
        "/usr/bin/prlimit", {"--fsize=1048576", "--", binFolder() / "vaq", kArguments[0], kArguments[1]}, home.path());
    ASSERT_TRUE(client.waitForOutput(kClientIsUp)) << client.output();
    ::kill(client.pid(), SIGTERM);
    EXPECT_EQ(client.waitForEnd().value_or("not at all"), "with status 0");
}

} // namespace
} // namespace vaq::test
