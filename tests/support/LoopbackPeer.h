// A peer of the local server over a real socket, which sends exactly what the test gives it, as slowly or as
// greedily as the test likes.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vaq::test {

/// A whole request for `target` that asks the server to close the connection after its reply.
std::string getRequest(const std::string& target);

class LoopbackPeer {
public:
    using Clock = std::chrono::steady_clock;

    /// What went over the connection while a large request was sent.
    struct Upload {
        size_t sent = 0;
        std::string reply;
        bool isClosed = false; ///< by the server, before the test stopped
    };

    explicit LoopbackPeer(int port);
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    /// Throws when the server does not take it all.
    void send(std::string_view text) const;
    /// Sends what the connection takes at once; false when the server has closed it.
    bool trySend(std::string_view text) const;
    /// All that the server sends until it closes the connection; nothing when that takes longer than `within`.
    std::optional<std::string> readToEnd(Clock::duration within) const;
    /// Sends `head`, then `filler` over and over, `total` bytes in all, reading what the server answers meanwhile;
    /// stops when the server closes the connection or `within` is over. Holds no more than `filler` in memory.
    Upload stream(std::string_view head, std::string_view filler, size_t total, Clock::duration within) const;
    /// Whether the server has sent anything on the connection, or closed it, by now.
    bool hasHeard() const;
    /// Segments sent again on the connection so far, the connecting one among them: a peer that the server had no
    /// room for is tried again after a second.
    int resent() const;

private:
    int socket_;
};

} // namespace vaq::test
