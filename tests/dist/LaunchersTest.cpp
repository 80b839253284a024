// ./play and the launcher beside the programs, run headless for real and ended by a signal or by the client's own end:
// whichever way, neither the client nor the server may outlive them.
#include "tests/dist/Launch.h"

#include <csignal>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;

struct Ending {
    const char* what;
    bool toTheClient;
    int signal;
    std::string launcherEnds;
};

void expectEndsWhole(const fs::path& launcher)
{
    const Ending endings[] = {
        {"TERM to the launcher", false, SIGTERM, "by signal 15"},
        {"INT to the launcher", false, SIGINT, "by signal 2"},
        {"HUP to the launcher", false, SIGHUP, "by signal 1"},
        // No trap runs: the programs must see for themselves that the launcher has gone.
        {"KILL to the launcher", false, SIGKILL, "by signal 9"},
        // The client takes TERM as the window's close: it quits by itself.
        {"the client quits", true, SIGTERM, "with status 0"},
        // KILL, since a sanitizer turns a fault into an exit of its own.
        {"the client crashes", true, SIGKILL, fmt::format("with status {}", 128 + SIGKILL)},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.what);
        Launch launch(launcher);
        ASSERT_TRUE(launch.waitUntilUp()) << launch.output();
        ::kill(ending.toTheClient ? launch.client() : launch.launcher(), ending.signal);
        EXPECT_EQ(launch.waitForEnd().value_or("not at all"), ending.launcherEnds);
        EXPECT_TRUE(waitFor([&] { return !runs(launch.client()); }, kEndPatience)) << "the client is left";
        EXPECT_TRUE(waitFor([&] { return !runs(launch.server()); }, kEndPatience)) << "the server is left";
    }
}

TEST(Launchers, TheLauncherBesideTheProgramsEndsThemWhicheverWayItEnds)
{
    expectEndsWhole(binFolder() / "vaq-play");
}

TEST(Launchers, PlayEndsTheProgramsWhicheverWayItEnds)
{
    const fs::path root = (binFolder() / "../../..").lexically_normal();
    std::error_code noReleaseBuild;
    if (!fs::equivalent(binFolder(), root / "build/release/bin", noReleaseBuild))
        GTEST_SKIP() << "./play builds and plays the release build";
    expectEndsWhole(root / "play");
}

} // namespace
} // namespace vaq::test
