/*
 * Opens one blocking TCP connection to the loopback address and lets a test write to it, read from
 * it and ask the kernel about it. The constructor connects, the destructor closes, and the methods
 * share nothing but the socket, so bytes that one of them has read are gone for the next. A method
 * with a time limit turns it into one deadline at the start and waits in poll for what is left of
 * it, so a slow trickle of data does not extend the limit.
 */
#include "tests/support/LoopbackPeer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vaq::test {
namespace {
constexpr size_t kReadSize = 4096;

// A passed deadline gives 0, as a negative time-out would make poll wait for ever.
int millisecondsUntil(LoopbackPeer::Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - LoopbackPeer::Clock::now());
    return static_cast<int>(std::max<int64_t>(left.count(), 0));
}

// Reads errno, so it has to follow the failed call directly. A result of 0, the end of a stream,
// is not a wait.
bool isWouldBlock(ssize_t result)
{
    return result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}
} // namespace

std::string getRequest(const std::string& target)
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

LoopbackPeer::LoopbackPeer(int port)
    : socket_(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run for an object whose constructor throws, so the socket is
        // closed here.
        close(socket_);
        throw std::runtime_error("cannot connect to the server");
    }
}

int LoopbackPeer::resent() const
{
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket_, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        throw std::runtime_error("cannot read the connection's counts");
    return static_cast<int>(info.tcpi_total_retrans);
}

bool LoopbackPeer::hasHeard() const
{
    // A time-out of 0 only looks, and what has arrived stays unread for the methods that read.
    pollfd wanted{.fd = socket_, .events = POLLIN | POLLRDHUP, .revents = 0};
    return poll(&wanted, 1, 0) == 1;
}

LoopbackPeer::~LoopbackPeer()
{
    close(socket_);
}

void LoopbackPeer::send(std::string_view text) const
{
    while (!text.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; the signal would end
        // the test program.
        const ssize_t sent = ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            throw std::runtime_error("cannot send to the server");
        text.remove_prefix(static_cast<size_t>(sent));
    }
}

bool LoopbackPeer::trySend(std::string_view text) const
{
    const ssize_t sent = ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return sent >= 0 || isWouldBlock(sent);
}

std::optional<std::string> LoopbackPeer::readToEnd(Clock::duration within) const
{
    const Clock::time_point deadline = Clock::now() + within;
    std::string received;
    for (;;) {
        pollfd wanted{.fd = socket_, .events = POLLIN, .revents = 0};
        if (poll(&wanted, 1, millisecondsUntil(deadline)) != 1)
            return std::nullopt;
        char chunk[kReadSize];
        const ssize_t got = recv(socket_, chunk, sizeof chunk, 0);
        if (got <= 0)
            return received;
        received.append(chunk, static_cast<size_t>(got));
    }
}

LoopbackPeer::Upload LoopbackPeer::stream(
    std::string_view head, std::string_view filler, size_t total, Clock::duration within) const
{
    const Clock::time_point deadline = Clock::now() + within;
    Upload upload;
    const auto nextPart = [&] {
        if (upload.sent < head.size())
            return head.substr(upload.sent);
        // With a head of 10 bytes, a filler of 4 and a total of 17, 15 bytes sent give offset 1
        // and a part of 2 bytes. The filler must not be empty.
        const size_t offset = (upload.sent - head.size()) % filler.size();
        return filler.substr(offset, std::min(filler.size() - offset, total - upload.sent));
    };
    // What the server sent before it closed may still be waiting to be read.
    const auto readWhatCame = [&] {
        char chunk[kReadSize];
        ssize_t got = 0;
        while ((got = recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0)
            upload.reply.append(chunk, static_cast<size_t>(got));
        return !isWouldBlock(got);
    };
    while (!upload.isClosed && Clock::now() < deadline) {
        const bool isSending = upload.sent < total;
        // Room to write is asked for only while there is something to send; else poll would return
        // at once, over and over, until the deadline.
        pollfd wanted{.fd = socket_, .events = static_cast<short>(POLLIN | (isSending ? POLLOUT : 0)), .revents = 0};
        if (poll(&wanted, 1, millisecondsUntil(deadline)) != 1)
            continue;
        if ((wanted.revents & (POLLIN | POLLHUP | POLLERR)) != 0)
            upload.isClosed = readWhatCame();
        if (!upload.isClosed && isSending && (wanted.revents & POLLOUT) != 0) {
            const std::string_view part = nextPart();
            const ssize_t sent = ::send(socket_, part.data(), part.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0)
                upload.sent += static_cast<size_t>(sent);
            else if (!isWouldBlock(sent)) {
                // A reply that came before the close is still collected, as the loop ends after
                // this.
                readWhatCame();
                upload.isClosed = true;
            }
        }
    }
    return upload;
}

} // namespace vaq::test
