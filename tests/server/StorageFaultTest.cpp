// Faults of the storage under a running server: a write that it cannot make is answered -1 and logged, and the
// server goes on; a database file that is no longer there takes no change that would be gone at the next start. A
// database that cannot be opened says why.
#include "core/Reply.h"
#include "server/Call.h"
#include "server/LocalServer.h"
#include "server/World.h"
#include "server/frame/Database.h"
#include "server/frame/Hold.h"
#include "server/model/Role.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackPlayer.h"
#include "tests/support/Patience.h"
#include "tests/support/ServerProcess.h"

#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The pack is read at the start, slowly under the sanitizers.
constexpr auto kStartPatience = kHangPatience;
constexpr int kLoggedIn = 110;
constexpr int kPlayerInfo = 201;
constexpr int kGoods = 200101;
constexpr int kWithCoins = 1;
constexpr int kBought = 1506;

std::string login(const std::string& account)
{
    return wireQuery("account_login", {account, kPassword, "yor5", ""}, 1);
}

// The limit of the size of any file that the process writes, as `ulimit -f` sets it.
bool limitFileSizes(pid_t pid, rlim_t bytes)
{
    rlimit limit{};
    if (prlimit(pid, RLIMIT_FSIZE, nullptr, &limit) != 0)
        return false;
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    return prlimit(pid, RLIMIT_FSIZE, &limit, nullptr) == 0;
}

// Its log may be a file under the same limit, whose lines are then lost, or a pipe, which takes them.
class FileSizeLimit : public testing::TestWithParam<bool> {};

TEST_P(FileSizeLimit, MakesAWritePastItFailAndTheServerGoesOn)
{
    const bool logsToFile = GetParam();
    const ScratchFolder folder;
    ServerProcess server(folder.path() + "/world.db", logsToFile ? folder.path() + "/server.log" : "");
    ASSERT_NE(server.port(kStartPatience), 0) << server.log();
    const Value first = recordOf(server.ask(login("first")), kLoggedIn);
    ASSERT_FALSE(first.isMissing());
    const auto info = [&](int flag) {
        return server.ask(wireQuery("player_getInfo", {first["playerid"], first["sessionid"], 0}, flag));
    };

    ASSERT_TRUE(limitFileSizes(server.pid(), 1)); // so that no write of the database fits
    EXPECT_EQ(server.ask(login("second")).json(), server::record(server::kServerError).json());
    EXPECT_EQ(info(1).json(), server::record(server::kServerError).json());
    EXPECT_FALSE(server.end(0s)) << "the server ended";
    if (!logsToFile) {
        EXPECT_NE(server.log().find("vaq-server: method=account_login: "), std::string::npos) << server.log();
        EXPECT_NE(server.log().find("vaq-server: method=player_getInfo: "), std::string::npos) << server.log();
    }

    ASSERT_TRUE(limitFileSizes(server.pid(), RLIM_INFINITY));
    EXPECT_FALSE(recordOf(server.ask(login("second")), kLoggedIn).isMissing());
    EXPECT_FALSE(recordOf(info(-1), kPlayerInfo).isMissing());
}

INSTANTIATE_TEST_SUITE_P(StorageFaults, FileSizeLimit, testing::Bool(),
    [](const auto& info) { return info.param ? "LoggingToAFile" : "LoggingToAPipe"; });

struct Fault {
    const char* what;
    std::function<void(const std::string& file)> make;
    std::function<void(const std::string& file)> undo; ///< none when it cannot be undone
    const char* says; ///< in the log
    /// Where the whole database is written out from what the server holds, as the log says; none when the file that
    /// it has open is still found.
    const char* writtenOut = nullptr;
};

const Fault kFaults[] = {
    {"the file deleted", [](const std::string& file) { fs::remove(file); }, nullptr, "{file} was deleted while open",
        "{file}"},
    {"the file deleted with its log",
        [](const std::string& file) {
            for (const char* beside : {"", "-wal", "-shm"})
                fs::remove(file + beside);
        },
        nullptr, "{file} was deleted while open", "{file}"},
    {"its log deleted, which holds the changes since the file was last written",
        [](const std::string& file) { fs::remove(file + "-wal"); }, nullptr,
        "{file}-wal was deleted or replaced while open; what was committed is kept in {file}"},
    {"another database moved over it",
        [](const std::string& file) {
            runSql(file + ".other", "CREATE TABLE other (a)");
            fs::rename(file + ".other", file);
        },
        nullptr, "{file} was replaced while open", "{file}.kept-"},
    {"the file moved away, then back", [](const std::string& file) { fs::rename(file, file + ".away"); },
        [](const std::string& file) { fs::rename(file + ".away", file); },
        "{file} was moved to {file}.away while open"},
};

TEST(StorageFaults, ADatabaseFileThatIsNoLongerThereTakesNoChange)
{
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        const ScratchFolder folder;
        server::Options options = serverOptions();
        options.port = 0;
        options.databaseFile = fs::canonical(folder.path()).string() + "/world.db";
        server::LocalServer server(options);
        LoopbackPlayer player(server, "buyer");
        server.world().edit(
            "buyer", [](server::Call& call) { server::Role(call).give(server::Currency::Coin, 100'000); });
        const auto buy = [&] { return player.send("shop_buySpecific", {kGoods, kWithCoins, 1}).value_or(Value()); };
        ASSERT_FALSE(recordOf(buy(), kBought).isMissing());

        // Before the fault, which the server may notice by itself.
        testing::internal::CaptureStderr();
        fault.make(options.databaseFile);
        // Each answer, a login's too, tells the player which file it was rather than fail again and again.
        const Value lost = Value::array({server::record(Msg::kFileLost, {{Msg::kLostFile, options.databaseFile}})});
        EXPECT_EQ(buy().json(), lost.json());
        const auto newcomer = askOverLoopback(server, "account_login", {"newcomer", kPassword, "yor5", ""});
        EXPECT_EQ(newcomer.value_or(Value()).json(), lost.json());
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string says = fmt::format(fmt::runtime(fault.says), fmt::arg("file", options.databaseFile));
        EXPECT_NE(log.find(says), std::string::npos) << log;
        if (fault.writtenOut) {
            const std::string mark = "written out whole to ";
            const size_t at = log.find(mark) + mark.size();
            const std::string copy = log.substr(at, log.find(',', at) - at);
            EXPECT_TRUE(
                copy.starts_with(fmt::format(fmt::runtime(fault.writtenOut), fmt::arg("file", options.databaseFile))))
                << log;
            EXPECT_EQ(readFileAlone(copy, "PRAGMA integrity_check").toText(), "ok") << copy;
            EXPECT_EQ(readFileAlone(copy, "SELECT count(*) FROM accounts").toInt(), 1) << copy;
            EXPECT_EQ(readFileAlone(copy, "SELECT count(*) FROM state WHERE part = 'role'").toInt(), 1) << copy;
        }

        if (fault.undo) {
            fault.undo(options.databaseFile);
            EXPECT_FALSE(recordOf(buy(), kBought).isMissing()) << "once it is back";
        }
    }
}

// A folder's permissions refuse root nothing, so the file is opened by a child that is not.
constexpr uid_t kNobody = 65534;
constexpr auto kOpenPatience = kHangPatience;
constexpr const char* kNotUnprivileged = "cannot run unprivileged";

// What opening the database at `path` says, as a server opens it; nothing when it had not within a while.
std::optional<std::string> openingSays(const std::string& path)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        std::string said = "opened";
        if (geteuid() == 0
            && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0
                || setresuid(kNobody, kNobody, kNobody) != 0)) {
            said = kNotUnprivileged;
        } else {
            try {
                const server::DatabaseHold hold(path);
                const server::Database database(path);
            } catch (const std::exception& error) {
                said = error.what();
            }
        }
        [[maybe_unused]] const ssize_t written = write(ends[1], said.data(), said.size());
        _exit(0);
    }
    close(ends[1]);
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + kOpenPatience;
    bool isDone = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = ends[0], .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[512];
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        isDone = got == 0;
        if (got <= 0)
            break;
        said.append(buffer, static_cast<size_t>(got));
    }
    close(ends[0]);
    if (!isDone)
        kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return isDone ? std::optional(said) : std::nullopt;
}

struct Unopenable {
    const char* what;
    /// Makes what is in the way in `folder`: the database is its "world.db".
    std::function<void(const std::string& folder)> make;
    std::string says;
};

const Unopenable kUnopenables[] = {
    {"a folder that takes no file", [](const std::string& folder) { chmod(folder.c_str(), 0555); },
        std::string("cannot be opened: ") + std::strerror(EACCES)},
    {"a folder that takes no log beside the database",
        [](const std::string& folder) {
            {
                const server::Database made(folder + "/world.db");
            }
            chmod((folder + "/world.db").c_str(), 0666);
            chmod(folder.c_str(), 0555);
        },
        "attempt to write a readonly database: its folder cannot be written to"},
    {"a folder in its place", [](const std::string& folder) { fs::create_directory(folder + "/world.db"); },
        std::string("cannot be opened: ") + std::strerror(EISDIR)},
    {"a FIFO in its place, which nobody writes",
        [](const std::string& folder) {
            mkfifo((folder + "/world.db").c_str(), 0666);
            chmod((folder + "/world.db").c_str(), 0666);
        },
        "not a regular file"},
};

TEST(StorageFaults, ADatabaseThatCannotBeOpenedSaysWhy)
{
    for (const Unopenable& each : kUnopenables) {
        const ScratchFolder scratch;
        const std::string folder = scratch.path() + "/data";
        chmod(scratch.path().c_str(), 0711); // for the child to reach the folder in it
        fs::create_directory(folder);
        chmod(folder.c_str(), 0777);
        each.make(folder);
        const std::optional<std::string> said = openingSays(folder + "/world.db");
        chmod(folder.c_str(), 0755); // to be deleted
        ASSERT_TRUE(said) << each.what << ": it did not end";
        if (*said == kNotUnprivileged)
            GTEST_SKIP() << kNotUnprivileged;
        EXPECT_EQ(*said, folder + "/world.db: " + each.says) << each.what;
    }
}

} // namespace
} // namespace vaq::test
