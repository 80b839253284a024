// The local server over real sockets, with peers that start a request and never finish it.
#include "base/Value.h"
#include "server/LocalServer.h"
#include "tests/support/Gate.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Patience.h"
#include "tests/support/WirePlayer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vaq::test {
namespace {
using Clock = LoopbackPeer::Clock;
using namespace std::chrono_literals;

constexpr int kSlowPeers = 20;
// Where the order of events is the verdict, the server waits this long for a whole request, so that however loaded
// the machine, no peer is let go by its bound before what is compared with it has come.
constexpr auto kLongRequestBound = std::chrono::minutes(10);
constexpr int kLoggedIn = 110;
constexpr const char* kHalfLine = "GET /mxserver/main.php HT";
// More than all the workers the server starts on up to 29 cores, so that there they would all be held.
constexpr int kTricklingPeers = 120;
// Well within the time a single read of the server waits, so that only a bound on the whole request lets them go.
constexpr auto kTrickleEvery = 1s;
// The bound on a whole request lets them go after a few bytes; held until they are nearly done, the trickle is long.
constexpr size_t kMostTrickled = 12;
// More than all the workers the server starts on up to 74 cores, so that some wait for one.
constexpr int kWaitingRequests = 300;
// Longer than a request may take to arrive.
constexpr auto kWorldHeld = 3s;
// Peers that connect and send nothing, many more than the server has workers.
constexpr int kIdlePeers = 400;
// Held up by them, another request waits until they are overdue, about one bound on a request's arrival. Behind a
// limit of descriptors that takes a few of them at a time it would wait a bound for each few: more than ten.
constexpr int kMostBoundsWaited = 5;
// What the server may take, at a low limit, besides the descriptors that it holds already.
constexpr rlim_t kServersShare = 40;
constexpr std::string_view kTrickled = "GET /mxserver/main.php?trickle HTTP/1.1\r\nHost: 127.0.0.1\r\n";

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

void expectZoneList(int port, Clock::duration within = kHangPatience)
{
    const LoopbackPeer zones(port);
    zones.send(getRequest("/mxserver/main.php"));
    const auto zoneList = zones.readToEnd(within);
    ASSERT_TRUE(zoneList) << "the zone list was not answered";
    EXPECT_EQ(bodyOf(*zoneList).items().size(), 2U);
}

size_t descriptorsInUse()
{
    const std::filesystem::directory_iterator open("/proc/self/fd");
    return static_cast<size_t>(std::distance(begin(open), end(open)));
}

// The limit of descriptors lowered while it lives, as a process may be started with, then set back.
class LowDescriptorLimit {
public:
    explicit LowDescriptorLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_NOFILE, &before_);
        rlimit low = before_;
        low.rlim_cur = std::min(limit, before_.rlim_max);
        isLowered_ = setrlimit(RLIMIT_NOFILE, &low) == 0;
    }
    ~LowDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &before_); }
    bool isLowered() const { return isLowered_; }

private:
    rlimit before_{};
    bool isLowered_ = false;
};

// Runs in a process of its own, whose descriptors the server's limit does not count: holds `count` connections open
// without sending, then asks for the zone list. Whether that was answered within `within` is its exit status.
[[noreturn]] void holdThenAsk(int port, int count, Clock::duration within)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    try {
        std::vector<std::unique_ptr<LoopbackPeer>> idle;
        for (int i = 0; i < count; ++i)
            idle.emplace_back(std::make_unique<LoopbackPeer>(port));
        const Clock::time_point start = Clock::now();
        const LoopbackPeer zones(port);
        zones.send(getRequest("/mxserver/main.php"));
        const auto zoneList = zones.readToEnd(kHangPatience);
        _exit(zoneList && zoneList->starts_with("HTTP/1.1 200") && Clock::now() - start < within ? 0 : 1);
    } catch (...) {
        _exit(2);
    }
}

server::Options anyPort(std::chrono::milliseconds wholeRequestWithin = server::Options().wholeRequestWithin)
{
    server::Options options = serverOptions();
    options.port = 0;
    options.wholeRequestWithin = wholeRequestWithin;
    return options;
}

using Peers = std::vector<std::unique_ptr<LoopbackPeer>>;

Peers halfwayPeers(int port)
{
    Peers slow;
    for (int i = 0; i < kSlowPeers; ++i)
        slow.emplace_back(std::make_unique<LoopbackPeer>(port))->send(kHalfLine);
    return slow;
}

size_t letGo(const Peers& peers)
{
    return static_cast<size_t>(std::ranges::count_if(peers, [](const auto& peer) { return peer->hasHeard(); }));
}

// Whole requests are answered while every peer that stopped halfway still holds its connection: were they to wait
// for a worker that one of those holds, they would come only once the bound on a request had let it go. At the bound
// that the server keeps, a peer that stopped halfway is let go.
TEST(SlowPeers, PeersThatStopHalfwayHoldUpNoWholeRequest)
{
    {
        const server::LocalServer server(anyPort(kLongRequestBound));
        const Peers slow = halfwayPeers(server.port());
        expectZoneList(server.port());
        const LoopbackPeer player(server.port());
        player.send(getRequest("/zone1/qeb_server/main.php?method=account_login~somchai~open-sesame~yor5~&flag=1"));
        const auto login = player.readToEnd(kHangPatience);
        ASSERT_TRUE(login) << "the login was not answered";
        EXPECT_FALSE(recordOf(bodyOf(*login), kLoggedIn)["sessionid"].toText().empty());
        EXPECT_EQ(letGo(slow), 0U) << "peers that stopped halfway were let go before the whole requests were answered";
        // They are closed by the test, so that the server stops at once.
    }
    const server::LocalServer server(anyPort());
    const Peers slow = halfwayPeers(server.port());
    ASSERT_TRUE(slow.front()->readToEnd(kHangPatience)) << "a peer that stopped halfway is never let go";
}

// A connection that found no room in the server's backlog is tried again after a second; that counts as resent.
TEST(SlowPeers, ABurstOfConnectionsIsTakenAtOnce)
{
    const server::LocalServer server(anyPort());
    std::vector<std::unique_ptr<LoopbackPeer>> burst;
    for (int i = 0; i < kTricklingPeers; ++i)
        burst.emplace_back(std::make_unique<LoopbackPeer>(server.port()))->send(kHalfLine);
    int resent = 0;
    for (const auto& peer : burst)
        resent += peer->resent();
    EXPECT_EQ(resent, 0);
}

// Each connection held open takes a descriptor of the server's for as long as a request may take to arrive; at the
// process's limit the others would wait unaccepted behind them, and only a few are let go each time. The wait is
// counted in the server's own bound, which no load stretches.
TEST(SlowPeers, PeersThatHoldManyConnectionsLeaveRoomForAnother)
{
    const LowDescriptorLimit low(descriptorsInUse() + kServersShare);
    ASSERT_TRUE(low.isLowered());
    const server::LocalServer server(anyPort());
    const pid_t peer = fork();
    ASSERT_GE(peer, 0);
    if (peer == 0)
        holdThenAsk(server.port(), kIdlePeers, kMostBoundsWaited * anyPort().wholeRequestWithin);
    int status = 0;
    ASSERT_EQ(waitpid(peer, &status, 0), peer); // the peer's own wait has its deadline
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "the peer could not connect";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the zone list was not answered within " << kMostBoundsWaited
                                      << " bounds on a request's arrival";
}

// Requests that came whole, but waited longer than a request may take to arrive while the world was busy, are
// still answered.
TEST(SlowPeers, WholeRequestsThatWaitForAWorkerAreAnswered)
{
    server::LocalServer server(anyPort());
    const WirePlayer player(server.world(), "somchai");
    Gate busy;
    std::thread holder([&] { server.world().edit("somchai", [&](server::Call&) { busy.pass(); }); });
    ASSERT_TRUE(busy.awaitArrivals(1));

    std::vector<std::unique_ptr<LoopbackPeer>> waiting;
    for (int i = 0; i < kWaitingRequests; ++i) {
        waiting.emplace_back(std::make_unique<LoopbackPeer>(server.port()))
            ->send(getRequest(
                fmt::format("/zone1/qeb_server/main.php?method=account_login~p{}~open-sesame~yor5~&flag=1", i)));
    }
    std::this_thread::sleep_for(kWorldHeld);
    busy.open();
    holder.join();

    const Clock::time_point deadline = Clock::now() + kHangPatience;
    int unanswered = 0;
    for (const auto& peer : waiting) {
        const auto reply = peer->readToEnd(std::max<Clock::duration>(deadline - Clock::now(), 0s));
        unanswered += reply && reply->starts_with("HTTP/1.1 200") ? 0 : 1;
    }
    EXPECT_EQ(unanswered, 0);
}

// Each byte comes before a read could time out, so only a bound on the whole request lets these peers go: they are let
// go, and the zone list is answered, while they are still far from done. Their own pace is what is compared with, so
// a loaded machine that stretches one stretches the other.
TEST(SlowPeers, PeersThatTrickleAreLetGoWithinTheBoundOfAWholeRequest)
{
    const server::LocalServer server(anyPort());
    std::vector<std::unique_ptr<LoopbackPeer>> trickling;
    for (int i = 0; i < kTricklingPeers; ++i)
        trickling.emplace_back(std::make_unique<LoopbackPeer>(server.port()))->send(kTrickled.substr(0, 1));

    std::atomic<bool> isTrickling = true;
    std::atomic<size_t> trickled = 1; // bytes of the request that each has sent
    std::thread trickler([&] {
        for (; isTrickling && trickled < kTrickled.size(); ++trickled) {
            std::this_thread::sleep_for(kTrickleEvery);
            for (const auto& peer : trickling)
                peer->trySend(kTrickled.substr(trickled, 1));
        }
    });
    const auto trickleLeft = [&] { return kTrickleEvery * static_cast<int64_t>(kTrickled.size() - trickled + 1); };
    expectZoneList(server.port(), trickleLeft());
    const size_t trickledByTheList = trickled;

    int held = 0;
    for (const auto& peer : trickling)
        held += peer->readToEnd(trickleLeft()) ? 0 : 1;
    const size_t trickledByTheEnd = trickled;
    isTrickling = false;
    trickler.join();
    EXPECT_EQ(held, 0) << "peers held as long as they trickled";
    EXPECT_LT(trickledByTheList, kMostTrickled) << "the zone list waited for the trickle";
    EXPECT_LT(trickledByTheEnd, kMostTrickled) << "the peers were let go only late in their trickle";
}

} // namespace
} // namespace vaq::test
