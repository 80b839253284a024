// The local server's shop: what it refuses, and what it gives only once.
#include "platform/Clock.h"
#include "server/Call.h"
#include "server/World.h"
#include "server/model/Role.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
class ShopServer : public testing::Test {
protected:
    ShopServer() { startManualClock(); }

    int64_t gold()
    {
        int64_t amount = 0;
        player.edit([&](server::Call& call) { amount = server::Role(call).amount(server::Currency::Cash); });
        return amount;
    }

    server::World world{serverOptions()};
    WirePlayer player{world, "shopper"};
};

TEST_F(ShopServer, ARefusedPurchaseCostsNothing)
{
    const struct {
        const char* method;
        std::vector<Value> arguments;
        int code;
    } cases[] = {
        {"shop_buySpecific", {204001, 2, 20}, 1503},
        {"shop_buySpecific", {200101, 1, 20}, 1504},
        {"shop_buySpecific", {204001, 1, 1}, 1505}, // not sold for coins
        {"shop_buySpecific", {7777, 2, 1}, 1505},
        {"shop_buySpecific", {101, 2, 2}, 1507},
        {"shop_buySpecific", {111, 2, 1}, 1508},
        {"shop_buySpecific", {204001, 2, -1}, server::kBadRequest},
        {"quickbuy_buyOther", {8}, 1903},
        {"quickbuy_buyNumeric", {1}, 1904},
        {"quickbuy_buyNumeric", {4}, server::kBadRequest},
        {"vip_getPrize", {1}, 1603},
    };
    const int64_t before = gold();
    for (const auto& [method, arguments, code] : cases) {
        const Value reply = player.send(method, arguments);
        EXPECT_FALSE(recordOf(reply, code).isMissing()) << method << " " << reply.json();
    }
    EXPECT_EQ(gold(), before);
}

TEST_F(ShopServer, AReceiptIsCreditedOnceAndOnlyWithTheStoresSignature)
{
    const std::string receipt = R"({"orderId":"A1","productId":"gold_300","purchaseState":0})";
    const int64_t before = gold();
    player.send("google_billin_pay", {receipt, "forged", 402});
    EXPECT_EQ(gold(), before);
    player.send("google_billin_pay", {receipt, "test-store", 402});
    player.send("google_billin_pay", {receipt, "test-store", 402});
    EXPECT_EQ(gold(), before + 315);
}

// An order is credited once over all zones, and one whose receipt names its buyer only to that player in that zone; a
// receipt whose payload cannot be read is one of an older client, and one that names no player of the server as it
// names them has a buyer whom no one can reach: it is credited to the first who sends it.
TEST_F(ShopServer, AnOrderIsCreditedOnceOverAllZonesAndOnlyToItsBuyer)
{
    constexpr int kCredited = 2205;
    constexpr int kForAnotherBuyer = 2207;
    constexpr int64_t kOfferGold = 315; // "gold_300" with its extra
    WirePlayer other{world, "other"};
    WirePlayer inZone2{world, "shopper", kPassword, 2};
    const auto receipt = [](const char* order, const std::string& payload) {
        Value bought = Value::object({{"orderId", order}, {"productId", "gold_300"}, {"purchaseState", 0}});
        if (!payload.empty())
            bought.set("payload", payload);
        return bought.json();
    };
    const std::string shopper = std::to_string(player.id);
    const std::string forShopper = shopper + "@1";
    const struct {
        WirePlayer& sender;
        std::string receipt;
        int code;
        int64_t gold;
    } cases[] = {
        {player, receipt("OLD", ""), kCredited, kOfferGold}, {inZone2, receipt("OLD", ""), kCredited, 0},
        {other, receipt("OLD", ""), kCredited, 0}, {other, receipt("NEW", forShopper), kForAnotherBuyer, 0},
        {inZone2, receipt("NEW", forShopper), kForAnotherBuyer, 0},
        // No device can reach a buyer named in a zone that the id plays not in, or that the server does not run.
        {player, receipt("GONE", shopper + "@2"), kCredited, kOfferGold},
        {other, receipt("GONE2", shopper + "@9"), kCredited, kOfferGold},
        {other, receipt("NEW", shopper + ":1"), kForAnotherBuyer, 0},
        // The earlier form named the zone as the zone list did, which is no number of the server's.
        {player, receipt("NEW", shopper + ":2"), kCredited, kOfferGold},
        {inZone2, receipt("NEW", std::to_string(inZone2.id) + "@2"), kCredited, 0},
        {player, receipt("NEW", forShopper), kCredited, 0},
        {player, receipt("NEW2", shopper), kCredited, kOfferGold}, // the zone left unsaid
        {player, receipt("NEW3", shopper + ":east"), kCredited, kOfferGold},
        {player, receipt("NEW4", "shopper"), kCredited, kOfferGold},
        {other, receipt("NEW5", "99999999@1"), kCredited, kOfferGold}, // no player of the server
    };
    const auto goldOf = [](WirePlayer& someone) {
        int64_t amount = 0;
        someone.edit([&](server::Call& call) { amount = server::Role(call).amount(server::Currency::Cash); });
        return amount;
    };
    for (const auto& [sender, text, code, gold] : cases) {
        SCOPED_TRACE(text);
        const int64_t before = goldOf(sender);
        const Value reply = sender.send("google_billin_pay", {text, "test-store", 402});
        EXPECT_EQ(recordOf(reply, code)["orderId"].toText(), (*Value::parse(text))["orderId"].toText()) << reply.json();
        EXPECT_EQ(goldOf(sender) - before, gold);
    }
}

TEST_F(ShopServer, FreeRecruitsWaitForTheirCoolDownAndRunOutForTheDay)
{
    const auto status = [&] {
        return recordOf(player.send("shop_getList"), 1510)["list"][0]["heroToken"]["freeStatus"];
    };
    const int64_t before = gold();
    for (const int statusAfter : {1, 1, 2}) {
        EXPECT_EQ(status(), 0);
        player.send("shop_heroToken_buy", {1, 2});
        EXPECT_EQ(status(), statusAfter);
        Clock::advance(600'000);
    }
    EXPECT_EQ(gold(), before);
    player.send("shop_heroToken_buy", {1, 2});
    EXPECT_EQ(gold(), before - 20);
    Clock::advance(24 * 3'600'000);
    EXPECT_EQ(status(), 0);
}

TEST_F(ShopServer, EveryPurchaseRefusesANegativeOrHugeQuantity)
{
    const struct {
        const char* method;
        std::vector<Value> before; // the arguments ahead of the quantity
    } purchases[] = {{"shop_buySpecific", {200101, 1}}, {"shop_buySpecific", {200101, 2}}, {"shop_buy", {200101, 1}},
        {"shop_buy", {200101, 2}}, {"prop_sell", {200101}}, {"quickbuy_buy", {1}}};
    player.edit([](server::Call& call) {
        server::Role(call).give(server::Currency::Cash, 1'000'000);
        server::Role(call).give(server::Currency::Coin, 1'000'000);
    });
    const auto purse = [this] {
        int64_t coins = 0;
        player.edit([&](server::Call& call) { coins = server::Role(call).amount(server::Currency::Coin); });
        return std::pair(gold(), coins);
    };
    const auto before = purse();
    for (const auto& [method, leading] : purchases) {
        for (const Value& quantity : {Value(-1), Value(0), Value(-2147483648.0), Value(2147483648.0), Value(1e12),
                 Value("99999999999999999999"), Value("1e3"), Value("")}) {
            std::vector<Value> arguments = leading;
            arguments.push_back(quantity);
            EXPECT_EQ(player.send(method, arguments)["msg"].toInt(), server::kBadRequest)
                << method << " " << quantity.json();
        }
    }
    EXPECT_EQ(purse(), before);
}
} // namespace
} // namespace vaq::test
