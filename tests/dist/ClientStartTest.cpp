// The client alone, started where its machine fails it: a fault that keeps it from starting is said on standard
// error and in its log (and in its box on a desktop), and a limit on the size of files does not end it.
#include "tests/dist/Running.h"
#include "tests/support/Folders.h"

#include <filesystem>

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

// Each of the pack's files that the start itself reads, cut short in a copy of the pack made of links to the built
// one: the game ends saying which file, and what the player can do about it (in the desktop's box where there is one).
TEST(ClientStart, APackFileThatTheStartReadsDamagedIsSaidWithWhatToDo)
{
    const ScratchFolder home;
    const fs::path pack = home.path() + "/pack";
    for (const auto& entry : fs::recursive_directory_iterator(packFolder())) {
        const fs::path copy = pack / fs::relative(entry.path(), packFolder());
        entry.is_directory() ? (void)fs::create_directories(copy) : fs::create_symlink(entry.path(), copy);
    }
    for (const std::string file : {"atfETC/ui/library/library.ui", "atfETC/ui/library/01.atf", "embed/skin.ui",
             "embed/skin.png", "atfETC/bitmapFont/numFont.xml", "atfETC/bitmapFont/vipFont.atf"}) {
        SCOPED_TRACE(file);
        const std::string whole = contentOf(pack / file);
        fs::remove(pack / file);
        std::ofstream(pack / file, std::ios::binary) << whole.substr(0, whole.size() / 2);
        Running client(binFolder() / "vaq", {"--content", pack, kArguments[0], kArguments[1]}, home.path());
        EXPECT_EQ(client.waitForEnd().value_or("not at all"), "with status 1");
        EXPECT_THAT(client.output(),
            HasSubstr(fmt::format(
                "so the game cannot start: install the game again, or check the pack's folder {}\n", pack.string())));
        EXPECT_THAT(client.output(), HasSubstr(file));
        fs::remove(pack / file);
        fs::create_symlink(packFolder() + "/" + file, pack / file);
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
