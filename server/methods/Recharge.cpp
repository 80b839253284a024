// Gold for the test store's receipts, and the prizes of the VIP levels that it leads to.
#include "base/Purchase.h"
#include "base/Text.h"
#include "server/Call.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

#include <algorithm>

namespace vaq::server {
namespace {
constexpr int kPrizeFlags = 1601;
constexpr int kPrizeCollected = 1602;
constexpr int kNothingToCollect = 1603;
constexpr int kOffers = 2201;
constexpr int kFirstRecharge = 2203;
using purchase::kForAnotherBuyer;
using purchase::kNotAReceipt;
using purchase::kOrderCredited;
constexpr const char* kTestStoreSignature = "test-store";
// Where the credited orders of a zone were kept before they had rows of their own.
constexpr const char* kOldReceipts = "receipts";

enum PrizeFlag { kCollectable, kCollected, kNotReached };

Value message(const std::string& text)
{
    return record(kServerMessage, {{"showtext", text}});
}

bool hasRecharged(Call& call)
{
    return Role(call).cashHistory() > 0;
}

Value getOffers(Call& call)
{
    Value offers = Value::array();
    for (const Value& offer : call.tables.rows("recharge_offer")) {
        offers.push(Value::object({{"money", offer["money"]}, {"text", offer["gold"]}, {"extraInc", offer["extra"]},
            {"product_id", offer["product_id"]}}));
    }
    return Value::array({record(kOffers, {{"list", offers}}),
        record(kFirstRecharge,
            {{"gotyet", hasRecharged(call) ? 1 : 0}, {"prizeshow", call.tables.rows("recharge_prize")}})});
}

// Moved at the start of the server; a record that could not be read then is moved here once it is mended, and until
// then refuses purchases.
void moveOldReceipts(Call& call)
{
    Value& old = call.shared(kOldReceipts);
    if (old.isMissing())
        return;
    for (const auto& [orderId, playerId] : old.fields())
        call.creditOrder(orderId, playerId.toInt64());
    old = Value();
}

Value takeReceipt(Call& call)
{
    const auto bought = purchase::boughtIn(call.text("receipt"));
    const Value receipt = bought.value_or(Value());
    const std::string orderId = purchase::orderOf(receipt);
    const auto& offers = call.tables.rows("recharge_offer");
    const auto offer =
        std::ranges::find(offers, receipt["productId"], [](const Value& row) { return row["product_id"]; });
    const auto badReceipt = [&] {
        return Refusal(
            Value::array({record(kNotAReceipt, {{"orderId", orderId}}), message("ใบเสร็จไม่ถูกต้อง จึงเติมเงินไม่สำเร็จ")}));
    };
    if (!bought || call.text("signature") != kTestStoreSignature || orderId.empty() || offer == offers.end())
        throw badReceipt();
    // A payload that cannot be read is one of an older client; one that names no player of this server as it names
    // them (an id of no account, a zone that the id does not play in or that this server does not run) names a buyer
    // whom no device can reach any more. Either purchase goes to the player who sends it.
    auto buyer = purchase::buyerOf(receipt);
    if (buyer && !call.isPlayerOfZone(buyer->player, buyer->zone))
        buyer.reset();
    if (buyer && !purchase::isFor(*buyer, {call.playerId(), call.zone()})) {
        throw Refusal(Value::array({record(kForAnotherBuyer, {{"orderId", orderId}}),
            message("ใบเสร็จนี้เป็นของตัวละครอื่นหรือเซิร์ฟเวอร์อื่น จึงเติมเงินให้ตัวละครนี้ไม่ได้")}));
    }

    moveOldReceipts(call);
    const Value credited = record(kOrderCredited, {{"orderId", orderId}});
    // The client sends a receipt again until it has seen an answer; one credited before ids were bounded included.
    if (call.isCredited(orderId))
        return Value::array({balanceRecord(call), credited});
    if (!purchase::isStoresLength(orderId))
        throw badReceipt();
    call.creditOrder(orderId, call.playerId());

    if (!hasRecharged(call)) {
        for (const Value& prize : call.tables.rows("recharge_prize"))
            grant(call, prize["income"].toText());
    }
    const int gold = (*offer)["gold"].toInt();
    const int extra = (*offer)["extra"].toInt();
    Role role(call);
    role.recharge(gold);
    role.give(Currency::Cash, extra);
    return Value::array(
        {balanceRecord(call), credited, message("เติมเงินสำเร็จ ได้รับ " + std::to_string(gold + extra) + " ทอง")});
}

PrizeFlag flagOf(Call& call, const Value& level)
{
    if (call.state("vipPrizes").has(level["vipLev"].toText()))
        return kCollected;
    return Role(call).vipLevel() >= level["vipLev"].toInt() ? kCollectable : kNotReached;
}

Value getFlags(Call& call)
{
    Value flags = Value::array();
    for (const Value& level : call.tables.rows("vip")) {
        if (level["vipLev"].toInt() > 0)
            flags.push(flagOf(call, level));
    }
    return record(kPrizeFlags, {{"info", flags}});
}

/// The same reward with each currency and item named once.
std::string summed(const std::string& rewardText)
{
    const Reward reward(rewardText);
    std::map<int, int> items;
    for (const Reward::Item& item : reward.items)
        items[item.id] += item.num;

    std::vector<std::string> entries;
    for (const auto& [type, amount] : reward.amounts)
        entries.push_back(type + "#" + std::to_string(amount));
    for (const auto& [id, num] : items)
        entries.push_back("obj#" + std::to_string(id) + "#" + std::to_string(num));
    return join(entries, ";");
}

Value collectPrizes(Call& call)
{
    const int asked = call.number("vipLev"); // 0 for all
    std::vector<std::string> prizes;
    for (const Value& level : call.tables.rows("vip")) {
        const int vipLev = level["vipLev"].toInt();
        if (vipLev > 0 && (asked == 0 || asked == vipLev) && flagOf(call, level) == kCollectable) {
            call.state("vipPrizes").set(std::to_string(vipLev), true);
            prizes.push_back(level["prize"].toText());
        }
    }
    if (prizes.empty())
        throw Refusal(kNothingToCollect);
    const std::string income = summed(join(prizes, ";"));
    grant(call, income);
    return Value::array({record(kPrizeCollected, {{"income", income}}), getFlags(call), balanceRecord(call)});
}

const Method kGetOffers("recharge_getInfo", {}, &getOffers);
const Method kGetStoreOffers("recharge_ios_getInfo", {"iOSPlatformID"}, &getOffers);
const Method kTakeReceipt("google_billin_pay", {"receipt", "signature", "platformID"}, &takeReceipt);
const Method kGetFlags("vip_getList", {}, &getFlags);
const Method kCollectPrizes("vip_getPrize", {"vipLev"}, &collectPrizes);
} // namespace
} // namespace vaq::server
