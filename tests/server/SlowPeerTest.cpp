// The local server over real sockets, with peers that start a request and never finish it.
#include "base/Value.h"
#include "server/LocalServer.h"
#include "tests/support/WirePlayer.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vaq::test {
namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSlowPeers = 20;
constexpr auto kLongestDelay = 2s;
// A peer that stops halfway is let go within a few seconds.
constexpr auto kLongestHold = 4s;
constexpr int kReadSize = 4096;
constexpr int kLoggedIn = 110;
constexpr const char* kHalfLine = "GET /mxserver/main.php HT";

class Peer {
public:
    explicit Peer(int port)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to the server");
    }
    Peer(const Peer&) = delete;
    ~Peer() { close(socket_); }

    void send(std::string_view text) const
    {
        while (!text.empty()) {
            const ssize_t sent = ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                throw std::runtime_error("cannot send to the server");
            text.remove_prefix(static_cast<size_t>(sent));
        }
    }

    /// All that the server sends until it closes the connection; nothing when that takes longer than `within`.
    std::optional<std::string> readToEnd(Clock::duration within) const
    {
        const Clock::time_point deadline = Clock::now() + within;
        std::string received;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd wanted{.fd = socket_, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) != 1)
                return std::nullopt;
            char chunk[kReadSize];
            const ssize_t got = recv(socket_, chunk, sizeof chunk, 0);
            if (got <= 0)
                return received;
            received.append(chunk, static_cast<size_t>(got));
        }
    }

private:
    int socket_;
};

std::string get(const std::string& target)
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

// The body of a whole reply of status 200, whose length is the one announced.
Value bodyOf(const std::string& reply)
{
    const size_t end = reply.find("\r\n\r\n");
    const std::string head = reply.substr(0, end);
    const std::string body = end == std::string::npos ? "" : reply.substr(end + 4);
    EXPECT_TRUE(head.starts_with("HTTP/1.1 200")) << head;
    EXPECT_NE(head.find("Content-Length: " + std::to_string(body.size())), std::string::npos) << head;
    return Value::parse(body).value_or(Value());
}

TEST(SlowPeers, PeersThatStopHalfwayHoldUpNoWholeRequest)
{
    server::Options options = serverOptions();
    options.port = 0;
    const server::LocalServer server(options);
    std::vector<std::unique_ptr<Peer>> slow;
    for (int i = 0; i < kSlowPeers; ++i)
        slow.emplace_back(std::make_unique<Peer>(server.port()))->send(kHalfLine);

    const Peer zones(server.port());
    zones.send(get("/mxserver/main.php"));
    const auto zoneList = zones.readToEnd(kLongestDelay);
    ASSERT_TRUE(zoneList) << "the zone list was not answered in time";
    EXPECT_EQ(bodyOf(*zoneList).items().size(), 2U);

    const Peer player(server.port());
    player.send(get("/zone1/qeb_server/main.php?method=account_login~somchai~open-sesame~yor5~&flag=1"));
    const auto login = player.readToEnd(kLongestDelay);
    ASSERT_TRUE(login) << "the login was not answered in time";
    EXPECT_FALSE(recordOf(bodyOf(*login), kLoggedIn)["sessionid"].toText().empty());

    const auto dropped = slow.front()->readToEnd(kLongestHold);
    ASSERT_TRUE(dropped) << "a peer that stopped halfway still holds its connection";
    // The rest are closed by the test, so that the server stops at once.
}

} // namespace
} // namespace vaq::test
