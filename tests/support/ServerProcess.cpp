/*
 * Runs the vaq-server that lies beside the test program as a child process, and talks to it
 * through its output streams and over loopback HTTP. The port comes from a line on its standard
 * output, so ask() needs an earlier port() that found one. The child is reaped in end() alone,
 * which keeps the exit status; kill() and the destructor go by that status.
 */
#include "tests/support/ServerProcess.h"

#include "tests/support/Folders.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Patience.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vaq::test {
namespace {
using namespace std::chrono_literals;

constexpr auto kPollInterval = 20ms;
constexpr std::string_view kPortMark = "127.0.0.1:";

// Path and arguments are built before the fork, so the child only rewires its streams, changes
// folder and executes. The copies that dup2 makes are not close-on-exec, so they survive execv
// while the original ends close. A child that cannot change folder or execute exits with 127.
pid_t spawn(const std::string& database, int out, int errors, const std::string& folder)
{
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vaq-server";
    const std::string pack = packFolder();
    const char* arguments[] = {
        program.c_str(), "--port", "0", "--db", database.c_str(), "--content", pack.c_str(), nullptr};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(127);
        execv(program.c_str(), const_cast<char* const*>(arguments));
        _exit(127);
    }
    if (child < 0)
        throw std::runtime_error("cannot start " + program);
    return child;
}

// Its read end is the test's, and neither end goes to another program.
void makePipe(int ends[2])
{
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
}
} // namespace

ServerProcess::ServerProcess(const std::string& database, const std::string& logFile, const std::string& folder)
{
    int out[2];
    int errors[2];
    makePipe(out);
    if (logFile.empty()) {
        makePipe(errors);
    } else {
        errors[1] = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        // Opened after the writing end, which creates the file. It has an offset of its own, so
        // log() begins with whatever the file already held.
        errors[0] = open(logFile.c_str(), O_RDONLY | O_CLOEXEC);
    }
    out_ = out[0];
    errors_ = errors[0];
    pid_ = spawn(database, out[1], errors[1], folder);
    // As long as the test held a write end itself, reading would never meet the end of the stream,
    // even after the server ended.
    close(out[1]);
    close(errors[1]);
    // log() reads until nothing is left, which would block on the empty pipe of a running server.
    fcntl(errors_, F_SETFL, O_NONBLOCK);
}

ServerProcess::~ServerProcess()
{
    if (!end(0s)) {
        kill(SIGTERM);
        if (!end(kHangPatience)) {
            kill(SIGKILL);
            end(kHangPatience);
        }
    }
    close(out_);
    close(errors_);
}

int ServerProcess::port(Clock::duration within)
{
    const Clock::time_point deadline = Clock::now() + within;
    std::string line;
    while (port_ == 0 && Clock::now() < deadline) {
        pollfd wanted{.fd = out_, .events = POLLIN, .revents = 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&wanted, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) != 1)
            break;
        char letter = 0;
        // poll also wakes when the server closes its output; read then gives 0 and the port stays
        // 0.
        if (read(out_, &letter, 1) != 1)
            break;
        if (letter != '\n') {
            line += letter;
            continue;
        }
        const size_t mark = line.find(kPortMark);
        if (mark != std::string::npos)
            port_ = std::atoi(line.c_str() + mark + kPortMark.size());
        line.clear();
    }
    return port_;
}

Value ServerProcess::ask(const std::string& query) const
{
    const LoopbackPeer peer(port_);
    peer.send(getRequest("/zone1/qeb_server/main.php?" + query));
    const std::string reply = peer.readToEnd(kHangPatience).value_or("");
    const size_t body = reply.find("\r\n\r\n");
    return body == std::string::npos ? Value() : Value::parse(reply.substr(body + 4)).value_or(Value());
}

const std::string& ServerProcess::log()
{
    char chunk[4096];
    for (ssize_t got = 0; (got = read(errors_, chunk, sizeof chunk)) > 0;)
        log_.append(chunk, static_cast<size_t>(got));
    return log_;
}

std::optional<int> ServerProcess::end(Clock::duration within)
{
    const Clock::time_point deadline = Clock::now() + within;
    while (!status_) {
        int status = 0;
        // Asked at least once, even when `within` is zero. The system gives a child's status only
        // once, hence the kept copy.
        if (waitpid(pid_, &status, WNOHANG) == pid_)
            status_ = status;
        else if (Clock::now() >= deadline)
            break;
        else
            std::this_thread::sleep_for(kPollInterval);
    }
    return status_;
}

void ServerProcess::kill(int signal) const
{
    // Once the child is reaped, its number may belong to another process.
    if (!status_)
        ::kill(pid_, signal);
}

} // namespace vaq::test
