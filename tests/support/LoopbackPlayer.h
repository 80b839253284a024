// A player who speaks to a running local server over HTTP on loopback, as the client does: for tests of what some
// peers do to the others.
#pragma once

#include "server/LocalServer.h"
#include "tests/support/Patience.h"
#include "tests/support/WirePlayer.h"

#include <chrono>
#include <optional>

namespace vaq::test {

/// One request without a session, such as a login; nothing when no reply came within `within`.
std::optional<Value> askOverLoopback(const server::LocalServer& server, const std::string& method,
    const std::vector<Value>& arguments, std::chrono::milliseconds within = kHangPatience);

/// This very query, "method=name~...&flag=1", as the client sends it and sends it again.
std::optional<Value> askExactly(
    const server::LocalServer& server, const std::string& query, std::chrono::milliseconds within = kHangPatience);

class LoopbackPlayer {
public:
    /// Logs in, which makes the account if it is new.
    LoopbackPlayer(const server::LocalServer& server, std::string account, const std::string& password = kPassword);

    /// A new request with the player's id and session in front of the arguments; nothing when no reply came in time.
    std::optional<Value> send(const std::string& method, const std::vector<Value>& arguments = {});

    Value loginReply;
    int64_t id = 0;
    std::string session;

private:
    const server::LocalServer& server_;
};

} // namespace vaq::test
