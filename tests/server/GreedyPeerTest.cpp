// The local server over real sockets, with peers that send far more than any request of the client.
#include "server/LocalServer.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Memory.h"
#include "tests/support/Patience.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;
constexpr size_t kGreedy = 400 * kMegabyte;
constexpr size_t kMostGrowth = 64 * kMegabyte;
// A greedy peer is cut off by the bound on a request's size long before it has sent all, or by the bound on its
// time; only a hang waits for these.
constexpr auto kRefusedWithin = kHangPatience;
constexpr auto kAnsweredWithin = kHangPatience;

struct Greed {
    const char* what;
    std::string head;
    std::string filler;
    const char* status; ///< the start of the reply, or nothing when the server may just close
};

std::string fillerOf(std::string_view line, size_t size)
{
    std::string filler;
    while (filler.size() + line.size() <= size)
        filler += line;
    return filler;
}

const Greed kGreeds[] = {
    {"a body",
        "POST /mxserver/main.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(kGreedy)
            + "\r\n\r\n",
        std::string(64 * 1024, 'b'), "HTTP/1.1 413"},
    {"a body in chunks", "POST /mxserver/main.php HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n",
        fillerOf("1000\r\n" + std::string(0x1000, 'c') + "\r\n", 64 * 1024), nullptr},
    {"a request line", "GET /mxserver/main.php?", std::string(64 * 1024, 'q'), nullptr},
    {"headers", "GET /mxserver/main.php HTTP/1.1\r\n",
        fillerOf("X-Filler: " + std::string(1000, 'h') + "\r\n", 64 * 1024), nullptr},
};

TEST(GreedyPeers, AreRefusedUnreadWhileOthersAreAnswered)
{
    server::Options options = serverOptions();
    options.port = 0;
    const server::LocalServer server(options);
    for (const Greed& greed : kGreeds) {
        SCOPED_TRACE(greed.what);
        ASSERT_TRUE(resetResidentPeak()) << "the peak of memory cannot be measured here";
        const size_t before = residentPeak();
        const LoopbackPeer greedy(server.port());
        const LoopbackPeer::Upload upload = greedy.stream(greed.head, greed.filler, kGreedy, kRefusedWithin);
        const size_t growth = residentPeak() - before;

        EXPECT_TRUE(upload.isClosed) << "still open after " << upload.sent / kMegabyte << " MB";
        EXPECT_LT(upload.sent, kGreedy);
        if (greed.status) {
            EXPECT_TRUE(upload.reply.starts_with(greed.status)) << upload.reply.substr(0, upload.reply.find('\r'));
        }
        EXPECT_LE(growth, kMostGrowth) << growth / kMegabyte << " MB";

        const LoopbackPeer honest(server.port());
        honest.send(getRequest("/mxserver/main.php"));
        const auto zones = honest.readToEnd(kAnsweredWithin);
        ASSERT_TRUE(zones) << "the zone list was not answered";
        EXPECT_TRUE(zones->starts_with("HTTP/1.1 200")) << zones->substr(0, zones->find('\r'));
    }
}

} // namespace
} // namespace vaq::test
