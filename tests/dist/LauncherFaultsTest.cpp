// What ends the game under the launcher is said: a client that crashes or is killed, and each step of the launcher's
// own that fails before the game can start, in words that name what failed and where to look.
#include "tests/dist/Launch.h"

#include <algorithm>
#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Below the 64 MB of shared memory that the sound library asks for as it opens.
constexpr const char* kFileSizeLimit = "--fsize=1048576";

fs::path launcher()
{
    return binFolder() / "vaq-play";
}

// Under the sanitizers a segmentation fault would be reported and turned into an exit of their own.
std::string unsanitizedFaults()
{
    const char* options = std::getenv("ASAN_OPTIONS");
    return fmt::format("ASAN_OPTIONS={}handle_segv=0", options && *options ? std::string(options) + ":" : "");
}

// The client's log line as it starts the game.
constexpr const char* kLaunchLogged = "\nVaqMobile_Default\n";

std::string contentOf(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct ClientEnding {
    int signal;
    std::string said; ///< empty for nothing at all
    std::string launcherEnds;
};

TEST(LauncherFaults, AClientThatEndsByASignalIsSaidWithItsLogAndAPlayersQuitIsNot)
{
    const ClientEnding endings[] = {
        {SIGSEGV, "vaq-play: the game crashed (segmentation fault).", fmt::format("with status {}", 128 + SIGSEGV)},
        {SIGKILL, "vaq-play: the game was killed by signal 9 (SIGKILL).", fmt::format("with status {}", 128 + SIGKILL)},
        {SIGABRT, "vaq-play: the game crashed (aborted).", fmt::format("with status {}", 128 + SIGABRT)},
        // The client takes TERM as the window's close.
        {SIGTERM, "", "with status 0"},
    };
    for (const ClientEnding& ending : endings) {
        SCOPED_TRACE(strsignal(ending.signal));
        Launch launch(launcher(), std::vector{unsanitizedFaults()});
        ASSERT_TRUE(launch.waitUntilUp()) << launch.output();
        ::kill(launch.client(), ending.signal);
        EXPECT_EQ(launch.waitForEnd().value_or("not at all"), ending.launcherEnds);
        // The log that the box names holds the run that ended.
        const std::string logs = launch.home() + "/state/vaq/logs/";
        EXPECT_THAT(contentOf(logs + "tavo.log"), HasSubstr(kLaunchLogged));
        if (ending.said.empty()) {
            EXPECT_THAT(launch.output(), Not(HasSubstr("vaq-play:")));
            EXPECT_TRUE(waitFor([&] { return !runs(launch.server()); }, kEndPatience));
            EXPECT_THAT(contentOf(logs + "server.log"), testing::EndsWith("vaq-server: stopped by SIGTERM\n"));
        } else {
            EXPECT_THAT(launch.output(),
                HasSubstr(fmt::format("{0} Its log is in {1}/state/vaq/logs/tavo.log, and in "
                                      "{1}/state/vaq/logs/tavo.log.previous once the game starts again.\n",
                    ending.said, launch.home())));
        }
        EXPECT_TRUE(waitFor([&] { return !runs(launch.server()); }, kEndPatience)) << "the server is left";
    }
}

// The player who follows the box's advice and starts the game again finds the crashed run's lines where it said.
TEST(LauncherFaults, TheLogOfACrashedRunOutlivesTheNextStart)
{
    Launch crashed(launcher(), std::vector{unsanitizedFaults()});
    ASSERT_TRUE(crashed.waitUntilUp()) << crashed.output();
    ::kill(crashed.client(), SIGSEGV);
    EXPECT_EQ(crashed.waitForEnd().value_or("not at all"), fmt::format("with status {}", 128 + SIGSEGV));
    const std::string logs = crashed.home() + "/state/vaq/logs/";
    const std::string lines = contentOf(logs + "tavo.log");
    ASSERT_THAT(lines, HasSubstr(kLaunchLogged));

    Launch again(launcher(), crashed.home());
    ASSERT_TRUE(again.waitUntilUp()) << again.output();
    EXPECT_EQ(contentOf(logs + "tavo.log.previous"), lines);
    EXPECT_THAT(contentOf(logs + "tavo.log"), HasSubstr(kLaunchLogged));
    ::kill(again.client(), SIGTERM);
    EXPECT_EQ(again.waitForEnd().value_or("not at all"), "with status 0");
}

// A stand-in client beside a copy of the launcher ends with the status given; the server is the real one.
TEST(LauncherFaults, AClientThatEndsWithAStatusOfItsOwnIsSaid)
{
    const std::pair<int, std::string> endings[] = {
        {3,
            "vaq-play: the game ended with status 3. Its log is in {0}/state/vaq/logs/tavo.log, and in "
            "{0}/state/vaq/logs/tavo.log.previous once the game starts again.\n"},
        // The client's own box has said why already.
        {1,
            "vaq-play: the game ended with status 1, having said why; its log is in {0}/state/vaq/logs/tavo.log (in "
            "{0}/state/vaq/logs/tavo.log.previous once the game starts again)\n"},
    };
    for (const auto& [status, said] : endings) {
        SCOPED_TRACE(status);
        const ScratchFolder bin;
        fs::copy_file(launcher(), bin.path() + "/vaq-play");
        fs::create_symlink(binFolder() / "vaq-server", bin.path() + "/vaq-server");
        // Its box's text goes to a file.
        std::ofstream(bin.path() + "/vaq") << fmt::format(
            "#!/bin/sh\n[ \"$1\" = --message ] && printf %s \"$2\" >\"$(dirname \"$0\")/box\" && exit 1\nexit {}\n",
            status);
        fs::permissions(bin.path() + "/vaq", fs::perms::owner_all);
        Running run(bin.path() + "/vaq-play", {}, bin.path());
        EXPECT_EQ(run.waitForEnd().value_or("not at all"), fmt::format("with status {}", status));
        EXPECT_THAT(run.output(), HasSubstr(fmt::format(fmt::runtime(said), bin.path())));
        // Its first line in Thai, for the player, then the detail.
        EXPECT_EQ(contentOf(bin.path() + "/box"),
            status == 1 ? ""
                        : fmt::format("เกมปิดลงกะทันหัน ลองเปิดเกมอีกครั้ง\n\nThe game ended with status 3. Its log is in "
                                      "{0}/state/vaq/logs/tavo.log, and in {0}/state/vaq/logs/tavo.log.previous once "
                                      "the game starts again.",
                            bin.path()));
    }
}

// A server.log that cannot be written to leaves the game playable: the server says what it says on the launcher's
// own standard error, and the box says why. The stand-in client quits at once; the server is the real one.
TEST(LauncherFaults, AServerLogThatCannotBeWrittenLeavesTheGamePlayable)
{
    const std::pair<const char*, std::string> faults[] = {
        {"a folder", "Is a directory"},
        {"a link into a missing folder", "No such file or directory"},
    };
    for (const auto& [what, reason] : faults) {
        SCOPED_TRACE(what);
        const ScratchFolder bin;
        fs::copy_file(launcher(), bin.path() + "/vaq-play");
        fs::create_symlink(binFolder() / "vaq-server", bin.path() + "/vaq-server");
        std::ofstream(bin.path() + "/vaq")
            << "#!/bin/sh\n[ \"$1\" = --message ] && printf %s \"$2\" >\"$(dirname \"$0\")/box\" && exit 1\nexit 0\n";
        fs::permissions(bin.path() + "/vaq", fs::perms::owner_all);
        const std::string log = bin.path() + "/state/vaq/logs/server.log";
        fs::create_directories(bin.path() + "/state/vaq/logs");
        if (std::string_view(what) == "a folder")
            fs::create_directory(log);
        else
            fs::create_symlink(bin.path() + "/missing/server.log", log);

        Running run(bin.path() + "/vaq-play", {}, bin.path());
        EXPECT_EQ(run.waitForEnd().value_or("not at all"), "with status 0") << run.output();
        EXPECT_EQ(contentOf(bin.path() + "/box"),
            fmt::format("บันทึกของเซิร์ฟเวอร์เขียนลงไฟล์ไม่ได้ แต่เล่นเกมต่อได้\n\nThe server's log cannot be written to {} "
                        "({}), so what the server says goes to the launcher's own standard error; the game goes on.",
                log, reason));
        EXPECT_THAT(run.output(), HasSubstr("vaq-server: stopped by SIGTERM\n"));
        EXPECT_THAT(run.output(), Not(HasSubstr(": line ")));
    }
}

// A write past the limit fails, as on a full disk; the sound library's is one, and the game goes on without sound.
TEST(LauncherFaults, AClientUnderAFileSizeLimitKeepsRunning)
{
    Launch launch(launcher(), {}, {"/usr/bin/prlimit", kFileSizeLimit, "--"});
    ASSERT_TRUE(launch.waitUntilUp()) << launch.output();
    // The client opens its sound before its first request, which it has made by now.
    ::kill(launch.client(), SIGTERM);
    EXPECT_EQ(launch.waitForEnd().value_or("not at all"), "with status 0");
    EXPECT_THAT(launch.output(), Not(HasSubstr("vaq-play:")));
}

// Its output goes to a pipe whose reader quits once the client has asked for the zone list, as a pager can: the
// client's trace of the answer then goes nowhere, and neither program is ended by that; the launcher still starts a
// killed server again, saying so to no one, and the player's quit ends the game as ever.
TEST(LauncherFaults, AnOutputWhoseReaderHasGoneEndsNothing)
{
    const ScratchFolder home;
    Running run("/bin/bash",
        {"-c", "exec \"$0\" > >(grep -m 1 -q -F \"$1\"; echo closed >&2) 2>&1", launcher(), std::string(kClientIsUp)},
        home.path());
    ASSERT_TRUE(run.waitForOutput("closed\n")) << run.output();
    const pid_t client = runningChild(run.pid(), "vaq");
    const pid_t server = runningChild(run.pid(), "vaq-server");
    ASSERT_TRUE(client && server) << run.waitForEnd().value_or("not at all");

    ::kill(server, SIGKILL);
    EXPECT_TRUE(waitFor(
        [&] {
            const pid_t now = runningChild(run.pid(), "vaq-server");
            return (now && now != server) || !runs(run.pid());
        },
        kStartPatience));
    ASSERT_TRUE(runs(run.pid())) << "the launcher ended: " << run.output();
    ::kill(client, SIGTERM);
    EXPECT_EQ(run.waitForEnd().value_or("not at all"), "with status 0");
}

struct StartFault {
    const char* what;
    std::vector<std::string> settings; ///< with HOME for the scratch folder
    std::string said;
};

// Each fails before the server starts: no server is blamed, nothing is left running, and what failed is named.
TEST(LauncherFaults, AStepThatFailsBeforeTheGameStartsIsSaidInWords)
{
    const ScratchFolder home;
    const std::string& at = home.path();
    std::ofstream(at + "/file") << "not a folder";
    std::ofstream(at + "/vaq") << "not a folder";
    fs::create_directories(at + "/stubs");
    // A disk on which no pipe can be made, as some shared folders are.
    std::ofstream(at + "/stubs/mkfifo")
        << "#!/bin/sh\necho \"mkfifo: cannot create fifo '$2': Operation not permitted\" >&2\n"
           "exit 1\n";
    fs::permissions(at + "/stubs/mkfifo", fs::perms::owner_all);
    const StartFault faults[] = {
        {"TMPDIR missing", {"TMPDIR=" + at + "/none"},
            fmt::format("the launcher cannot make its temporary folder in {}/none (No such file or directory)", at)},
        {"TMPDIR a file", {"TMPDIR=" + at + "/file"},
            fmt::format("the launcher cannot make its temporary folder in {}/file (Not a directory)", at)},
        {"no pipe", {"PATH=" + at + "/stubs:" + std::getenv("PATH")},
            "the launcher cannot make a pipe in its temporary folder"},
        {"the state folder under a file", {"XDG_STATE_HOME=" + at + "/file"},
            fmt::format(
                "the game cannot keep its logs: the folder {}/file/vaq/logs cannot be made (Not a directory)", at)},
        {"the data folder under a file", {"XDG_DATA_HOME=" + at + "/file"},
            fmt::format("the game cannot keep its data: the folder {}/file/vaq cannot be made (Not a directory)", at)},
        {"the data folder a file", {"XDG_DATA_HOME=" + at},
            fmt::format("the game cannot keep its data: the folder {}/vaq cannot be made (File exists)", at)},
        {"no HOME", {"HOME=", "XDG_DATA_HOME="},
            "the game has no folder for its data: neither HOME nor XDG_DATA_HOME is set to a folder"},
    };
    for (const StartFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        Running run(launcher(), {}, at, fault.settings);
        EXPECT_EQ(run.waitForEnd().value_or("not at all"), "with status 1");
        EXPECT_THAT(run.output(), HasSubstr("vaq-play: " + fault.said));
        EXPECT_THAT(run.output(), Not(HasSubstr("server")));
        EXPECT_FALSE(fs::exists(at + "/state/vaq/logs/server.log")) << "the server was started";
    }
}

// A folder's permissions refuse root nothing, so the launcher runs as a user who is not.
constexpr uid_t kNobody = 65534;

// Whether a user other than root reaches the program: each folder above it lets others in.
bool othersCanRun(const fs::path& program)
{
    for (fs::path at = program; at != at.parent_path(); at = at.parent_path()) {
        struct stat status {};
        if (::stat(at.c_str(), &status) != 0 || !(status.st_mode & S_IXOTH))
            return false;
    }
    return true;
}

TEST(LauncherFaults, AReadOnlyDataFolderIsSaid)
{
    if (::geteuid() == 0 && !othersCanRun(launcher()))
        GTEST_SKIP() << "the built programs are out of reach of a user other than root";
    const ScratchFolder home;
    fs::create_directories(home.path() + "/data/vaq");
    fs::create_directories(home.path() + "/state");
    const bool isRoot = ::geteuid() == 0;
    if (isRoot) {
        for (const std::string& folder :
            {home.path(), home.path() + "/data", home.path() + "/data/vaq", home.path() + "/state"}) {
            ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0) << folder;
        }
    }
    ::chmod((home.path() + "/data/vaq").c_str(), 0500);
    const std::vector<std::string> asNobody = {
        fmt::format("--reuid={}", kNobody), fmt::format("--regid={}", kNobody), "--clear-groups", "--", launcher()};
    Running run(isRoot ? fs::path("/usr/bin/setpriv") : launcher(), isRoot ? asNobody : std::vector<std::string>(),
        home.path());
    EXPECT_EQ(run.waitForEnd().value_or("not at all"), "with status 1");
    EXPECT_THAT(run.output(),
        HasSubstr(fmt::format(
            "vaq-play: the game cannot keep its data: the folder {}/data/vaq cannot be written to", home.path())));
}

// What a descriptor of a running program is open on; empty when it is closed.
std::string openOn(pid_t pid, int descriptor)
{
    std::error_code error;
    return fs::read_symlink(fmt::format("/proc/{}/fd/{}", pid, descriptor), error).string();
}

// Besides standard input, output and error.
std::vector<std::string> otherOpenOn(pid_t pid)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fmt::format("/proc/{}/fd", pid), error)) {
        if (std::stoi(entry.path().filename()) > STDERR_FILENO)
            files.push_back(fs::read_symlink(entry.path(), error).string());
    }
    return files;
}

// Started with its output and error closed, as some desktops start a program: each has them open on /dev/null rather
// than on the first file that it opened, where a line of output would go; and no program holds the launcher's end of
// the server's address.
TEST(LauncherFaults, ClosedStandardStreamsAreOpenedOnNothingAndTheLaunchersDescriptorsStayItsOwn)
{
    const ScratchFolder home;
    const std::string log = home.path() + "/state/vaq/logs/tavo.log";
    Running run("/bin/bash", {"-c", "exec \"$0\" >&- 2>&-", launcher()}, home.path());
    ASSERT_TRUE(waitFor([&] { return contentOf(log).find(kLaunchLogged) != std::string::npos; }, kStartPatience))
        << run.output();
    const pid_t client = runningChild(run.pid(), "vaq");
    const pid_t server = runningChild(run.pid(), "vaq-server");
    ASSERT_TRUE(client && server);
    for (const pid_t program : {run.pid(), client}) {
        EXPECT_EQ(openOn(program, STDOUT_FILENO), "/dev/null");
        EXPECT_EQ(openOn(program, STDERR_FILENO), "/dev/null");
    }
    for (const pid_t program : {client, server}) {
        EXPECT_THAT(otherOpenOn(program), testing::Each(Not(HasSubstr("/vaq-play.")))) << "the address's pipe";
    }
    ::kill(client, SIGTERM);
    EXPECT_EQ(run.waitForEnd().value_or("not at all"), "with status 0");
}

// The same of each program started alone.
TEST(LauncherFaults, ProgramsStartedAloneOpenTheirClosedStandardStreamsOnNothing)
{
    const ScratchFolder home;
    const std::string db = home.path() + "/alone.db";
    const std::vector<std::vector<std::string>> programs = {
        {binFolder() / "vaq", "--zones", "http://127.0.0.1:9/mxserver/main.php"},
        {binFolder() / "vaq-server", "--port", "0", "--db", db},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program[0]);
        std::vector<std::string> arguments = {"-c", "exec \"$@\" <&- >&- 2>&-", "closed"};
        arguments.insert(arguments.end(), program.begin(), program.end());
        Running run("/bin/bash", arguments, home.path());
        // Once it has opened its own files.
        ASSERT_TRUE(waitFor(
            [&] {
                const auto files = otherOpenOn(run.pid());
                return std::ranges::any_of(
                    files, [&](const std::string& file) { return file.ends_with("client.lock") || file == db; });
            },
            kStartPatience));
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            EXPECT_EQ(openOn(run.pid(), stream), "/dev/null") << stream;
        ::kill(run.pid(), SIGTERM);
        EXPECT_TRUE(run.waitForEnd());
    }
}

// A launcher copied away from the programs it runs.
TEST(LauncherFaults, AMissingProgramIsNamed)
{
    const ScratchFolder bin;
    fs::copy_file(launcher(), bin.path() + "/vaq-play");
    fs::copy_file(binFolder() / "vaq", bin.path() + "/vaq");
    Running run(bin.path() + "/vaq-play", {}, bin.path());
    EXPECT_EQ(run.waitForEnd().value_or("not at all"), "with status 1");
    EXPECT_THAT(run.output(),
        HasSubstr(fmt::format(
            "vaq-play: the game is not installed whole: {}/vaq-server is missing or cannot be run", bin.path())));
}

} // namespace
} // namespace vaq::test
