/*
 * Starts programs in sessions of their own, follows them through /proc and waitpid, and clears
 * away what they leave behind. The constructor sends both output streams to one log file, which
 * the output calls read back from its beginning each time. Waiting is done by polling a condition
 * against a deadline. Ends are collected once and then remembered, and a process-wide set of the
 * runs under way tells the destructor which children belong to other runs.
 */
#include "tests/dist/Running.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(20);

// The runs under way: any other child of this process is what one of them left.
std::set<pid_t>& ownRuns()
{
    static std::set<pid_t> pids;
    return pids;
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
    // For "12 (a) b) S 7" the first opening and last closing bracket give the name "a) b", then
    // the state S and the parent 7.
    const size_t open = line.find('(');
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    ProcessState state{.name = line.substr(open + 1, close - open - 1)};
    std::istringstream(line.substr(close + 1)) >> state.state >> state.parent;
    return state;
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

// Takes the status that waitpid filled in. A program killed by signal 9 gives "by signal 9", while
// a shell that exits with 128 + 9 on its behalf gives "with status 137".
std::string howEnded(int status)
{
    return WIFSIGNALED(status) ? fmt::format("by signal {}", WTERMSIG(status))
                               : fmt::format("with status {}", WEXITSTATUS(status));
}
} // namespace

fs::path binFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

bool runs(pid_t pid)
{
    const auto state = stateOf(pid);
    // A killed process stays in /proc as Z until its parent collects it, so counting it as running
    // would keep waits for its end going.
    return state && state->state != 'Z' && state->state != 'X';
}

pid_t runningChild(pid_t parent, std::string_view name)
{
    for (const pid_t pid : runningChildren(parent)) {
        // A process that went since the listing compares as an empty name. Linux cuts these names
        // to 15 characters, so a longer one never matches.
        if (stateOf(pid).value_or(ProcessState()).name == name)
            return pid;
    }
    return 0;
}

bool waitFor(const std::function<bool()>& condition, Steady::duration patience)
{
    // The condition is tested before the clock, so it gets one try even when the patience is zero
    // or already negative.
    for (const auto deadline = Steady::now() + patience; !condition();) {
        if (Steady::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

Running::Running(const fs::path& program, const std::vector<std::string>& arguments, const std::string& home,
    const std::vector<std::string>& ownSettings)
{
    // Runs that share a home still get a log each. The folder must exist, as opening the log
    // creates only the file.
    static int started = 0;
    log_ = fmt::format("{}/output-{}.log", home, ++started);
    // The orphans of a program that leaves them come to this process, which ends them after the test.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // Keeps the equals sign: "VAQ_TRACE=1" gives "VAQ_TRACE=".
    const auto nameOf = [](std::string_view setting) { return setting.substr(0, setting.find('=') + 1); };
    std::vector<std::string> settings = ownSettings;
    const std::vector<std::string> defaults = {"SDL_VIDEODRIVER=offscreen", "VAQ_TRACE=1",
        "XDG_DATA_HOME=" + home + "/data", "XDG_STATE_HOME=" + home + "/state"};
    for (const std::string& setting : defaults) {
        if (std::ranges::none_of(ownSettings, [&](const std::string& own) { return nameOf(own) == nameOf(setting); }))
            settings.push_back(setting);
    }
    // The caller's settings win over the defaults, and both over the inherited ones. These are
    // pointers into the strings, so settings must not change until the spawn.
    std::vector<char*> environment;
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    for (char** each = environ; *each; ++each) {
        const std::string_view setting(*each);
        if (std::ranges::none_of(settings, [&](const std::string& own) { return nameOf(own) == nameOf(setting); }))
            environment.push_back(*each);
    }
    environment.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open, so that both streams share one file position and do not overwrite each
    // other.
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
    // Without these flags the signal sets above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The error comes back as the result, not in errno.
    const int failed = posix_spawn(&pid_, argv[0], &files, &attributes, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (failed)
        throw std::runtime_error(fmt::format("cannot start {} ({})", words[0], std::strerror(failed)));
    ownRuns().insert(pid_);
}

Running::~Running()
{
    // Once an ending is stored the process has been collected, and its number may belong to
    // another.
    if (!ending_) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    ownRuns().erase(pid_);
    for (const pid_t pid : runningChildren(getpid())) {
        if (ownRuns().contains(pid))
            continue;
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

std::optional<std::string> Running::waitForEnd()
{
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the program runs, so the poll goes on. It can collect an
    // end only once, hence the stored ending for later calls.
    if (!ending_ && waitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, kEndPatience))
        ending_ = howEnded(status);
    return ending_;
}

bool Running::waitForOutput(std::string_view text)
{
    return waitFor([&] { return output().find(text) != std::string::npos; }, kStartPatience);
}

std::string Running::output() const
{
    std::ifstream file(log_);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace vaq::test
