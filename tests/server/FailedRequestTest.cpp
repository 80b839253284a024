// A request that failed, because another process held the database, is never answered later as a success: the next
// new request runs, though its text is that of the one before the failure, and the failed one sent again runs too.
#include "server/Call.h"
#include "server/LocalServer.h"
#include "server/World.h"
#include "server/model/Role.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackPlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
constexpr int kGoods = 200101;
constexpr int kWithCoins = 1;
constexpr int kBought = 1506;
constexpr int kBalance = 203;
constexpr int64_t kCoins = 500'000;

Value ask(const server::LocalServer& server, const std::string& query)
{
    const std::optional<Value> reply = askExactly(server, query);
    EXPECT_TRUE(reply) << "no reply in time";
    return reply.value_or(Value());
}

struct AfterTheFailure {
    const char* what;
    bool isResent; ///< the failed request comes again, rather than a new one with the text of the one before
    bool restarts; ///< the server between the failure and what follows
};

void PrintTo(const AfterTheFailure& after, std::ostream* out)
{
    *out << after.what;
}

class FailedRequest : public testing::TestWithParam<AfterTheFailure> {};

TEST_P(FailedRequest, IsNeverAnsweredLaterAsASuccess)
{
    const AfterTheFailure& after = GetParam();
    const ScratchFolder folder;
    server::Options options = serverOptions();
    options.port = 0;
    options.databaseFile = folder.path() + "/world.db";
    auto server = std::make_unique<server::LocalServer>(options);
    const LoopbackPlayer player(*server, "buyer");
    int64_t coins = 0;
    int64_t price = 0;
    server->world().edit("buyer", [&](server::Call& call) {
        server::Role role(call);
        role.give(server::Currency::Coin, kCoins);
        coins = role.amount(server::Currency::Coin);
        price = call.tables.find("shop_goods", kGoods)["coin"].toInt();
    });
    ASSERT_GT(price, 0);
    const auto purchase = [&](int flag) {
        return wireQuery("shop_buySpecific", {player.id, player.session, kGoods, kWithCoins, 1}, flag);
    };
    const auto stored = [&] {
        return runSql(options.databaseFile,
            fmt::format("SELECT json_extract(json, '$.coin') FROM state WHERE owner = {} AND part = 'role'", player.id))
            .toInt64();
    };
    // A purchase answered as bought, with the balance that it left, which is what is stored.
    const auto expectBought = [&](const Value& reply, int64_t left, const char* which) {
        EXPECT_FALSE(recordOf(reply, kBought).isMissing()) << which << ": " << reply.json();
        EXPECT_EQ(recordOf(reply, kBalance)["coin"].toInt64(), left) << which;
        EXPECT_EQ(stored(), left) << which;
    };

    expectBought(ask(*server, purchase(1)), coins - price, "the first");
    {
        const HeldDatabase held(options.databaseFile);
        EXPECT_EQ(ask(*server, purchase(-1)).json(), server::record(server::kServerError).json());
    }
    EXPECT_EQ(stored(), coins - price) << "the failed one";
    if (after.restarts) {
        server.reset();
        server = std::make_unique<server::LocalServer>(options);
    }
    const int third = after.isResent ? -1 : 1;
    expectBought(ask(*server, purchase(third)), coins - 2 * price, "the third");
    expectBought(ask(*server, purchase(-third)), coins - 3 * price, "the fourth");
    expectBought(ask(*server, purchase(-third)), coins - 3 * price, "the fourth sent again");
}

INSTANTIATE_TEST_SUITE_P(Requests, FailedRequest,
    testing::Values(AfterTheFailure{"NextNewRequest", false, false}, AfterTheFailure{"FailedOneResent", true, false},
        AfterTheFailure{"NextNewRequestAfterARestart", false, true},
        AfterTheFailure{"FailedOneResentAfterARestart", true, true}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace vaq::test
