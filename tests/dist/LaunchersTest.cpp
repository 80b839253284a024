// ./play and the launcher beside the programs, run headless for real and ended by a signal or by the client's own end:
// whichever way, neither the client nor the server may outlive them.
#include "tests/support/Folders.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// A start takes a second or two; more under the sanitizers, and where the fonts' cache is cold.
constexpr auto kStartPatience = std::chrono::seconds(60);
// Above the launcher's own grace for a program that does not end when asked.
constexpr auto kEndPatience = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// The client's trace of its first request, for the zone list: by then its loop runs.
constexpr std::string_view kClientIsUp = "/mxserver/main.php?";

fs::path binFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

struct ProcessState {
    std::string name;
    char state = 0;
    pid_t parent = 0;
};

// From "pid (name) state parent ...": the name may hold blanks and brackets, so it ends at the last one.
std::optional<ProcessState> stateOf(pid_t pid)
{
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string line;
    if (!std::getline(file, line))
        return std::nullopt;
    const size_t open = line.find('(');
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    ProcessState state{.name = line.substr(open + 1, close - open - 1)};
    std::istringstream(line.substr(close + 1)) >> state.state >> state.parent;
    return state;
}

bool runs(pid_t pid)
{
    const auto state = stateOf(pid);
    return state && state->state != 'Z' && state->state != 'X';
}

std::vector<pid_t> runningChildren(pid_t parent)
{
    std::vector<pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string file = entry.path().filename();
        if (file.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = std::stoi(file);
        const auto state = stateOf(pid);
        if (state && state->parent == parent && runs(pid))
            children.push_back(pid);
    }
    return children;
}

pid_t runningChild(pid_t parent, std::string_view name)
{
    for (const pid_t pid : runningChildren(parent)) {
        if (stateOf(pid).value_or(ProcessState()).name == name)
            return pid;
    }
    return 0;
}

bool waitFor(auto condition, Steady::duration patience)
{
    for (const auto deadline = Steady::now() + patience; !condition();) {
        if (Steady::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

std::string howEnded(int status)
{
    return WIFSIGNALED(status) ? fmt::format("by signal {}", WTERMSIG(status))
                               : fmt::format("with status {}", WEXITSTATUS(status));
}

// One run of a launcher in a session of its own, headless, with its files in a scratch folder.
class Launch {
public:
    explicit Launch(const fs::path& launcher)
        : log_(folder_.path() + "/output.log")
    {
        // The orphans of a launcher that leaves them come to this process, which ends them after the test.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        std::vector<std::string> settings = {"SDL_VIDEODRIVER=offscreen", "VAQ_TRACE=1",
            "XDG_DATA_HOME=" + folder_.path() + "/data", "XDG_STATE_HOME=" + folder_.path() + "/state"};
        std::vector<char*> environment;
        for (std::string& setting : settings)
            environment.push_back(setting.data());
        for (char** each = environ; *each; ++each) {
            const std::string_view setting(*each);
            if (std::ranges::none_of(settings,
                    [&](const std::string& own) { return setting.starts_with(own.substr(0, own.find('=') + 1)); }))
                environment.push_back(*each);
        }
        environment.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        // As from a terminal: no signal ignored or blocked, whatever this process does with them.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigfillset(&signals);
        sigdelset(&signals, SIGKILL);
        sigdelset(&signals, SIGSTOP);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        std::string path = launcher;
        char* arguments[] = {path.data(), nullptr};
        const int failed = posix_spawn(&launcher_, path.c_str(), &files, &attributes, arguments, environment.data());
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
        if (failed)
            throw std::runtime_error("cannot start " + path);
    }

    // Whatever the launcher left has come to this process by now.
    ~Launch()
    {
        if (runs(launcher_))
            ::kill(launcher_, SIGKILL);
        waitpid(launcher_, nullptr, 0);
        for (const pid_t pid : runningChildren(getpid())) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    /// Until the client has asked the server for something.
    bool waitUntilUp()
    {
        return waitFor(
            [&] {
                client_ = runningChild(launcher_, "vaq");
                server_ = runningChild(launcher_, "vaq-server");
                return client_ && server_ && output().find(kClientIsUp) != std::string::npos;
            },
            kStartPatience);
    }

    /// How the launcher ended, or nothing when it has not within the patience.
    std::optional<std::string> waitForEnd()
    {
        int status = 0;
        if (!waitFor([&] { return waitpid(launcher_, &status, WNOHANG) == launcher_; }, kEndPatience))
            return std::nullopt;
        return howEnded(status);
    }

    std::string output() const
    {
        std::ifstream file(log_);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    pid_t launcher() const { return launcher_; }
    pid_t client() const { return client_; }
    pid_t server() const { return server_; }

private:
    ScratchFolder folder_;
    std::string log_;
    pid_t launcher_ = 0;
    pid_t client_ = 0;
    pid_t server_ = 0;
};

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
