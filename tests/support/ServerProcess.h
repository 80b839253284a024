// vaq-server run as a program, as a player starts it, beside the test program: for what only a process of its own
// shows, such as a signal, a limit of the system's, or a second server.
#pragma once

#include "base/Value.h"

#include <chrono>
#include <optional>
#include <sys/types.h>

namespace vaq::test {

class ServerProcess {
public:
    using Clock = std::chrono::steady_clock;

    /// On any free port, with the built pack and players kept in `database`; its standard error goes to `logFile`,
    /// or else to a pipe. It runs in `folder`, or else in the test's own.
    explicit ServerProcess(
        const std::string& database, const std::string& logFile = "", const std::string& folder = "");
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    /// Ends it as a player would, and kills it when it does not end.
    ~ServerProcess();

    /// Once it listens; 0 when it ended, or had not said where within `within`.
    int port(Clock::duration within);
    /// The reply of its first zone to this query; missing when none came.
    Value ask(const std::string& query) const;
    /// All that it wrote to its standard error so far.
    const std::string& log();
    /// How it ended, as waitpid tells; nothing when it still runs after `within`.
    std::optional<int> end(Clock::duration within);
    void kill(int signal) const;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
    int out_ = -1;
    int errors_ = -1; ///< the read end of its standard error: the pipe's, or the file's

    int port_ = 0;
    std::string log_;
    std::optional<int> status_;
};

} // namespace vaq::test
