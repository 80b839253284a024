// The local server over real sockets, asked in ways that the client never asks: for ranges of a reply, with other
// methods than GET, and with bytes in a head that no honest one holds, as they came or percent-encoded.
#include "server/Call.h"
#include "server/LocalServer.h"
#include "server/World.h"
#include "server/model/Role.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/LoopbackPlayer.h"
#include "tests/support/Memory.h"
#include "tests/support/Patience.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using Clock = LoopbackPeer::Clock;
using namespace std::chrono_literals;

constexpr size_t kMegabyte = size_t{1} << 20;
constexpr int kRangedPeers = 80;
// As many as a head line of the library's longest takes.
constexpr int kRangesEach = 2'700;
constexpr size_t kMostGrowth = 64 * kMegabyte;
constexpr auto kReadWithin = kHangPatience;
constexpr int kGoods = 200101;
constexpr int kWithCoins = 1;
constexpr int kBought = 1506;

int64_t coinsOf(server::LocalServer& server, const std::string& account)
{
    int64_t amount = 0;
    server.world().edit(
        account, [&](server::Call& call) { amount = server::Role(call).amount(server::Currency::Coin); });
    return amount;
}
constexpr const char* kZonePath = "/zone1/qeb_server/main.php?";

server::Options anyPort()
{
    server::Options options = serverOptions();
    options.port = 0;
    return options;
}

std::string headOf(const std::string& reply)
{
    return reply.substr(0, reply.find("\r\n\r\n"));
}

std::string bodyOf(const std::string& reply)
{
    const size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? "" : reply.substr(end + 4);
}

std::string ranges(int count)
{
    std::string asked = "bytes=0-";
    for (int i = 1; i < count; ++i)
        asked += ",0-";
    return asked;
}

// Each asks for the same reply, kept for a resend so that no method runs, in thousands of ranges, and reads nothing
// until all have asked: each range would take a part of the whole reply's size.
TEST(RangedPeers, TakeNoMoreThanTheirWholeRepliesAndHoldUpNobody)
{
    const server::LocalServer server(anyPort());
    const LoopbackPlayer player(server, "somchai");
    LoopbackPlayer other(server, "malee");
    const std::string target = kZonePath + wireQuery("shop_getList", {player.id, player.session}, 1);
    const LoopbackPeer first(server.port());
    first.send(getRequest(target));
    const std::string whole = bodyOf(first.readToEnd(kReadWithin).value_or(""));
    ASSERT_GT(whole.size(), 1000U);

    ASSERT_TRUE(resetResidentPeak()) << "the peak of memory cannot be measured here";
    const size_t before = residentPeak();
    const std::string ranged = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: " + ranges(kRangesEach)
        + "\r\nConnection: close\r\n\r\n";
    std::vector<std::unique_ptr<LoopbackPeer>> peers;
    for (int i = 0; i < kRangedPeers; ++i)
        peers.emplace_back(std::make_unique<LoopbackPeer>(server.port()))->send(ranged);

    // Answered before any peer reads its reply: workers held by replies that wait to be read would leave it
    // unanswered until their writes gave up, and those replies would then be cut. The time is only told.
    const Clock::time_point start = Clock::now();
    const auto info = other.send("player_getInfo", {0});
    const auto took = Clock::now() - start;
    EXPECT_TRUE(info && !recordOf(*info, 201).isMissing()) << "another player was not answered";
    fmt::print("another player was answered in {:.1f} ms\n", std::chrono::duration<double, std::milli>(took).count());

    int unlike = 0;
    for (const auto& peer : peers) {
        const std::string reply = peer->readToEnd(kReadWithin).value_or("");
        const bool isWhole = headOf(reply).starts_with("HTTP/1.1 200")
            && headOf(reply).find("Content-Length: " + std::to_string(whole.size())) != std::string::npos
            && bodyOf(reply) == whole;
        unlike += isWhole ? 0 : 1;
    }
    EXPECT_EQ(unlike, 0) << "replies that were not the whole one, alone";
    const size_t growth = residentPeak() - before;
    EXPECT_LE(growth, kMostGrowth) << growth / kMegabyte << " MB";
}

struct OddRequest {
    const char* what;
    const char* method;
    std::string header; ///< a whole line, or nothing
    const char* status;
};

const OddRequest kOddRequests[] = {
    {"HEAD, for which the library would run the GET's route", "HEAD", "", "405"},
    {"POST", "POST", "Content-Length: 0\r\n", "405"},
    {"PUT", "PUT", "Content-Length: 0\r\n", "405"},
    {"DELETE", "DELETE", "", "405"},
    {"OPTIONS", "OPTIONS", "", "405"},
    {"PATCH", "PATCH", "Content-Length: 0\r\n", "405"},
    {"TRACE", "TRACE", "", "405"},
    {"a NUL in a header's value", "GET", std::string("X-Note: a\0b\r\n", 13), "400"},
    {"a CR alone in a header's value", "GET", "X-Note: a\rb\r\n", "400"},
    {"a CR before the end of the line", "GET", "X-Note: ab\r\r\n", "400"},
    {"an escaped NUL, which the library decodes", "GET", "X-Note: a%00b\r\n", "400"},
    {"an escaped line feed", "GET", "X-Note: a%0Ab\r\n", "400"},
    {"another control byte in a header's name", "GET", "X-No\x01te: a\r\n", "400"},
};

// Each is a purchase, refused before it runs: it costs nothing, and the very same purchase asked for by GET is then
// no resend of it.
TEST(OddRequests, AreRefusedBeforeAnyMethodRuns)
{
    server::LocalServer server(anyPort());
    const LoopbackPlayer player(server, "somchai");
    const auto coins = [&] { return coinsOf(server, "somchai"); };
    const std::string target =
        kZonePath + wireQuery("shop_buySpecific", {player.id, player.session, kGoods, kWithCoins, 1}, 1);
    const int64_t before = coins();

    for (const OddRequest& odd : kOddRequests) {
        const LoopbackPeer peer(server.port());
        peer.send(fmt::format(
            "{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Connection: close\r\n\r\n", odd.method, target, odd.header));
        const std::string reply = peer.readToEnd(kReadWithin).value_or("");
        EXPECT_TRUE(reply.starts_with(fmt::format("HTTP/1.1 {}", odd.status))) << odd.what << ": " << headOf(reply);
        EXPECT_EQ(bodyOf(reply), "") << odd.what;
    }
    EXPECT_EQ(coins(), before);

    const LoopbackPeer honest(server.port());
    honest.send(getRequest(target));
    const Value bought = Value::parse(bodyOf(honest.readToEnd(kReadWithin).value_or(""))).value_or(Value());
    EXPECT_FALSE(recordOf(bought, kBought).isMissing()) << bought.json();
    EXPECT_LT(coins(), before);
}

struct OddTarget {
    const char* what;
    std::function<std::string(const std::string& query)> target; ///< from the query of an honest purchase
    const char* status;
};

std::string withFlag(const std::string& query, const std::string& flag)
{
    return query.substr(0, query.find('&')) + flag;
}

const OddTarget kOddTargets[] = {
    {"an escaped NUL at the end of the query", [](const std::string& query) { return kZonePath + query + "%00"; },
        "400"},
    {"an escaped NUL in an argument",
        [](const std::string& query) { return kZonePath + withFlag(query, "%001&flag=1"); }, "400"},
    {"an escaped line feed in a name of the query",
        [](const std::string& query) { return kZonePath + withFlag(query, "&fl%0Aag=1"); }, "400"},
    {"an escaped CR and line feed, in small letters",
        [](const std::string& query) { return kZonePath + withFlag(query, "&flag=1%0d%0a"); }, "400"},
    {"an escaped DEL in the method's name",
        [](const std::string& query) { return kZonePath + ("method=%7F" + query.substr(7)); }, "400"},
    {"an escaped unit separator", [](const std::string& query) { return kZonePath + query + "&note=%1F"; }, "400"},
    {"an escaped NUL in the path", [](const std::string& query) { return "/zone1/qeb_server/main.php%00?" + query; },
        "400"},
    {"a NUL in the path as the library decodes it",
        [](const std::string& query) { return "/zone1/qeb_server/main.php%u0000?" + query; }, "400"},
    // Answered, as the method reads them: neither is a control byte.
    {"an escaped tab", [](const std::string& query) { return kZonePath + query + "&note=%09"; }, "200"},
    {"an escaped percent sign before 00", [](const std::string& query) { return kZonePath + query + "&note=%2500"; },
        "200"},
};

// Each refused one is a purchase that costs nothing.
TEST(OddRequests, AnEscapedControlByteInTheTargetIsRefusedBeforeAnyMethodRuns)
{
    server::LocalServer server(anyPort());
    const LoopbackPlayer player(server, "somchai");
    const auto coins = [&] { return coinsOf(server, "somchai"); };
    const std::string query = wireQuery("shop_buySpecific", {player.id, player.session, kGoods, kWithCoins, 1}, 1);
    for (const OddTarget& odd : kOddTargets) {
        const int64_t before = coins();
        const LoopbackPeer peer(server.port());
        peer.send(getRequest(odd.target(query)));
        const std::string reply = peer.readToEnd(kReadWithin).value_or("");
        EXPECT_TRUE(reply.starts_with(fmt::format("HTTP/1.1 {}", odd.status))) << odd.what << ": " << headOf(reply);
        if (std::string_view(odd.status) == "400") {
            EXPECT_EQ(bodyOf(reply), "") << odd.what;
            EXPECT_EQ(coins(), before) << odd.what;
        }
    }
}

} // namespace
} // namespace vaq::test
