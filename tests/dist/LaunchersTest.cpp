// ./play and the launcher beside the programs, run headless for real and ended by a signal or by the client's own end:
// whichever way, neither the client nor the server may outlive them.
#include "tests/dist/Launch.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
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

// ./play, or nothing where this is not the release build, which it builds and plays.
std::optional<fs::path> play()
{
    const fs::path root = (binFolder() / "../../..").lexically_normal();
    std::error_code noReleaseBuild;
    if (!fs::equivalent(binFolder(), root / "build/release/bin", noReleaseBuild))
        return std::nullopt;
    return root / "play";
}

TEST(Launchers, PlayEndsTheProgramsWhicheverWayItEnds)
{
    if (!play())
        GTEST_SKIP() << "./play builds and plays the release build";
    expectEndsWhole(*play());
}

std::string contentOf(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// As some desktops start a program: with its output and error closed, or its input. Each plays all the same.
TEST(Launchers, EachPlaysWithAStandardStreamClosed)
{
    // The client's log line as it starts the game: nothing else can be seen of a run without output.
    constexpr std::string_view kLaunchLogged = "\nVaqMobile_Default\n";
    std::vector<fs::path> launchers = {binFolder() / "vaq-play"};
    if (play())
        launchers.push_back(*play());
    for (const fs::path& launcher : launchers) {
        for (const char* closing : {">&- 2>&-", "<&-", "<&- >&- 2>&-"}) {
            SCOPED_TRACE(fmt::format("{} {}", launcher.string(), closing));
            const ScratchFolder home;
            const std::string log = home.path() + "/state/vaq/logs/tavo.log";
            Running run("/bin/bash", {"-c", fmt::format("exec \"$0\" {}", closing), launcher}, home.path());
            const auto isLogged = [&] { return contentOf(log).find(kLaunchLogged) != std::string::npos; };
            // A launcher that fails ends before the client logs anything.
            ASSERT_TRUE(waitFor([&] { return isLogged() || !runs(run.pid()); }, kStartPatience));
            ASSERT_TRUE(isLogged()) << run.waitForEnd().value_or("") << run.output();
            const pid_t client = runningChild(run.pid(), "vaq");
            ASSERT_NE(client, 0);
            ::kill(client, SIGTERM);
            EXPECT_EQ(run.waitForEnd().value_or("not at all"), "with status 0");
        }
    }
}

} // namespace
} // namespace vaq::test
