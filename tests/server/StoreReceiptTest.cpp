// Store receipts over loopback: what a purchase costs does not grow with the purchases before it.
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackPlayer.h"
#include "tests/support/SqlWork.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kPurchases = 600;
constexpr int kTimed = 50;
constexpr size_t kLongestOrderId = 128;
constexpr int kGoldOfAnOffer = 315; // "gold_300" with its extra
constexpr int kBalance = 203;
// Digits of the gold and of the request count grow a little.
constexpr int64_t kGrowthOfCounts = 64;
// An order is looked up in an index, a step deeper at the end; one pass over the orders would be hundreds of steps.
constexpr int64_t kFewStepsMore = 50;

std::string receipt(const std::string& orderId)
{
    return Value::object({{"orderId", orderId}, {"productId", "gold_300"}, {"purchaseState", 0}}).json();
}

std::string orderId(int number, size_t length = kLongestOrderId)
{
    return fmt::format("{:0>{}}", number, length);
}

// A stored part that grows with the purchases shows here.
int64_t longestStoredPart(const std::string& file)
{
    return runSql(file, "SELECT max(length(json)) FROM state").toInt64();
}

template <typename T>
T median(std::vector<T> values)
{
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

std::string millis(Clock::duration duration)
{
    return fmt::format("{:.2f} ms", std::chrono::duration<double, std::milli>(duration).count());
}

class StoreReceipts : public ::testing::Test {
protected:
    StoreReceipts()
        : server(serverOptionsIn(folder.path()))
        , buyer(server, "buyer")
    {
    }

    Value buy(const std::string& orderId)
    {
        return buyer.send("google_billin_pay", {receipt(orderId), "test-store", 402}).value();
    }
    int64_t gold() { return recordOf(buyer.send("player_getInfo", {0}).value(), 201)["info"]["cash"].toInt64(); }

    SqlWork work; // before the server opens its database
    const ScratchFolder folder;
    const LocalServer server;
    LoopbackPlayer buyer;
};

// Counted in the database's steps; the times are only told.
TEST_F(StoreReceipts, SixHundredOrdersOfTheLongestIdCostNoMoreThanTheFirstFew)
{
    const int64_t goldBefore = gold();
    std::vector<int64_t> first;
    std::vector<int64_t> last;
    std::vector<Clock::duration> firstTook;
    std::vector<Clock::duration> lastTook;
    int64_t storedAfterFirst = 0;
    for (int i = 0; i < kPurchases; ++i) {
        work.take();
        const Clock::time_point start = Clock::now();
        const Value reply = buy(orderId(i));
        (i < kTimed ? firstTook : lastTook).push_back(Clock::now() - start);
        (i < kTimed ? first : last).push_back(work.take().steps);
        ASSERT_TRUE(reply.isArray()) << "purchase " << i << ": " << reply.json();
        if (i == kTimed - 1)
            storedAfterFirst = longestStoredPart(folder.path() + "/world.db");
        if (last.size() > kTimed) {
            last.erase(last.begin());
            lastTook.erase(lastTook.begin());
        }
    }
    EXPECT_EQ(gold(), goldBefore + int64_t{kPurchases} * kGoldOfAnOffer);
    EXPECT_LE(longestStoredPart(folder.path() + "/world.db"), storedAfterFirst + kGrowthOfCounts);
    EXPECT_LE(median(last), median(first) + kFewStepsMore) << "steps of a purchase, at first and at the end";
    fmt::print("a purchase: {} ({} steps) at first, {} ({} steps) after {}\n", millis(median(firstTook)), median(first),
        millis(median(lastTook)), median(last), kPurchases);
}

TEST_F(StoreReceipts, AnOrderIdLongerThanTheStoresIsABadReceiptAndEachOrderIsCreditedOnce)
{
    const struct {
        std::string orderId;
        bool isCredited;
        bool isBadReceipt;
    } cases[] = {
        {orderId(1), true, false},
        {orderId(2, kLongestOrderId + 1), false, true},
        {orderId(3, 7'000), false, true},
        {orderId(1), false, false}, // sent again
        {orderId(1, 20), true, false},
        {orderId(1, 20), false, false},
    };
    for (const auto& [id, isCredited, isBadReceipt] : cases) {
        const int64_t before = gold();
        const Value reply = buy(id);
        EXPECT_EQ(gold(), before + (isCredited ? kGoldOfAnOffer : 0)) << id.size() << " characters";
        EXPECT_EQ(recordOf(reply, kBalance).isMissing(), isBadReceipt) << id.size() << " characters: " << reply.json();
    }
}

// The build before kept the credited orders of a zone in one record, and had no table for them.
TEST(OldDatabase, OrdersCreditedBeforeStayCredited)
{
    const ScratchFolder folder;
    const Options options = serverOptionsIn(folder.path());
    const int64_t buyerId = playerMadeIn(options, "buyer");
    // The build before took an id of any length.
    const std::string oldLongId = orderId(3, kLongestOrderId + 50);
    runSql(options.databaseFile, "DROP TABLE orders");
    runSql(options.databaseFile,
        fmt::format(
            R"(INSERT INTO state VALUES (-1, 'receipts', '{{"GPA.old-1": {0}, "GPA.old-2": {0}, "{1}": {0}}}'))",
            buyerId, oldLongId));

    World world(options);
    WirePlayer buyer(world, "buyer");
    const auto gold = [&] { return recordOf(buyer.send("player_getInfo", {0}), 201)["info"]["cash"].toInt64(); };
    const int64_t before = gold();
    for (const char* id : {"GPA.old-1", "GPA.new-1", "GPA.old-2", "GPA.new-1"})
        buyer.send("google_billin_pay", {receipt(id), "test-store", 402});
    EXPECT_EQ(gold(), before + kGoldOfAnOffer);
    // Sent again, a long id credited before is answered with the balance, not refused as a bad receipt.
    const Value again = buyer.send("google_billin_pay", {receipt(oldLongId), "test-store", 402});
    EXPECT_FALSE(recordOf(again, kBalance).isMissing()) << again.json();
    EXPECT_EQ(gold(), before + kGoldOfAnOffer);
    EXPECT_EQ(runSql(options.databaseFile, "SELECT json FROM state WHERE part = 'receipts'").toText(), "")
        << "the old record is read once";
    EXPECT_EQ(runSql(options.databaseFile, "SELECT count(*) FROM orders").toInt(), 4);
}

// An order in one zone's old record is credited in no zone again, also when the other zone is the first to see it.
TEST(OldDatabase, OrdersOfEveryZonesOldRecordAreMovedAtTheStart)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    int64_t buyerId = 0;
    {
        World world(options);
        buyerId = WirePlayer(world, "buyer").id;
        WirePlayer(world, "buyer", kPassword, 2);
    }
    runSql(options.databaseFile, "DROP TABLE orders");
    runSql(options.databaseFile,
        fmt::format(R"(INSERT INTO state VALUES (-1, 'receipts', '{{"GPA.old-1": {0}}}'), )"
                    R"((-2, 'receipts', '{{"GPA.old-2": {0}, "GPA.old-1": {0}}}'))",
            buyerId));

    World world(options);
    WirePlayer inZone2(world, "buyer", kPassword, 2);
    const auto gold = [&] { return recordOf(inZone2.send("player_getInfo", {0}), 201)["info"]["cash"].toInt64(); };
    const int64_t before = gold();
    for (const char* id : {"GPA.old-1", "GPA.old-2"}) {
        const Value reply = inZone2.send("google_billin_pay", {receipt(id), "test-store", 402});
        EXPECT_EQ(recordOf(reply, 2205)["orderId"].toText(), id) << reply.json();
    }
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(runSql(options.databaseFile, "SELECT count(*) FROM orders").toInt(), 2);
    EXPECT_EQ(
        runSql(options.databaseFile, "SELECT count(*) FROM state WHERE part = 'receipts' AND json != ''").toInt(), 0);
}

} // namespace
} // namespace vaq::test
