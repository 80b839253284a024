// Every reply of a request that changed the player's coins or gold tells the balance after it, in the form that the
// client reads for that reply.
#include "server/Call.h"
#include "server/World.h"
#include "server/model/Records.h"
#include "server/model/Role.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kDone = 9101;
constexpr int kBalance = 203;

enum Shape { kRecords, kOneRecord, kRows, kOwnBalance, kUnpaid };

// Pays the player in a reply of the shape asked for.
const Method kPaid("test_paid", {"shape"}, [](Call& call) {
    const Shape shape = static_cast<Shape>(call.number("shape"));
    const Value before = balanceRecord(call); // as a method that tells the balance too early would
    if (shape != kUnpaid) {
        Role(call).give(Currency::Coin, 10);
        Role(call).give(Currency::Cash, 1);
    }
    switch (shape) {
    case kOneRecord: return record(kDone);
    case kRows: return Value::array({Value::object({{"id", 1}})});
    case kOwnBalance: return Value::array({before, record(kDone)});
    default: return Value::array({record(kDone)});
    }
});

TEST(BalanceTold, EveryReplyThatChangedTheBalanceTellsIt)
{
    World world(serverOptions());
    WirePlayer player(world, "somchai");
    int64_t coin = 0;
    int64_t cash = 0;
    player.edit([&](Call& call) {
        coin = Role(call).amount(Currency::Coin);
        cash = Role(call).amount(Currency::Cash);
    });
    const auto balance = [&] { return record(kBalance, {{"coin", coin}, {"cash", cash}}); };
    const auto paid = [&] {
        coin += 10;
        cash += 1;
    };

    paid();
    EXPECT_EQ(player.send("test_paid", {kRecords}), Value::array({record(kDone), balance()})) << "at the end";
    paid();
    EXPECT_EQ(player.send("test_paid", {kOneRecord}), record(kDone, {{"nowCoin", coin}, {"nowCash", cash}}))
        << "a reply read as one object stays one";
    paid();
    EXPECT_EQ(player.send("test_paid", {kOwnBalance}), Value::array({balance(), record(kDone)}))
        << "the method's own balance record says what it is after the request";
    paid();
    EXPECT_EQ(player.send("test_paid", {kRows}), Value::array({Value::object({{"id", 1}})})) << "rows are no records";
    EXPECT_EQ(player.send("test_paid", {kUnpaid}), Value::array({record(kDone)})) << "nothing changed, nothing told";
}

// The client takes the wheel's price itself, so it needs the balance even when a prize of gold made up the price.
TEST(BalanceTold, TheWheelTellsTheBalanceWhenThePrizeMadeUpThePrice)
{
    World world(serverOptions());
    WirePlayer player(world, "somchai");
    constexpr int kSecondSpinPrice = 10;
    int64_t cash = 0;
    player.edit([&](Call& call) {
        const Value prizes = Value::array({"cash#10"});
        call.state("lottery1") = Value::object({{"prizes", prizes}, {"left", prizes}, {"spins", 1}});
        cash = Role(call).amount(Currency::Cash);
    });
    const Value reply = player.send("lottery_getPrize", {1, 0, 1});
    EXPECT_EQ(reply["got"].toText(), "cash#10");
    EXPECT_EQ(reply["nowCash"].toInt64(), cash + 10 - kSecondSpinPrice);
    EXPECT_TRUE(reply.has("nowCoin"));
}

} // namespace
} // namespace vaq::test
