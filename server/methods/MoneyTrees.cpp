// The three money trees: a tree grows, is shaken once when grown, and is planted again while plantings are left
// today. The server counts the shakes within the tree's bounds and works out the payout itself.
#include "base/Durations.h"
#include "server/model/Days.h"
#include "server/model/Events.h"
#include "server/model/Records.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

constexpr int kCoinTree = 3;
constexpr int kCashTree = 12;
constexpr int kVipTree = 19;

constexpr int kStatus = 2301;
constexpr int kIncome = 2304;
constexpr int kNotGrown = 2305;
constexpr int kCannotBuy = 2306;
constexpr int kBought = 2307;

// The values of `treeStatus`.
constexpr int kGrowing = 0;
constexpr int kResting = 1; // nothing planted, and no planting left today
constexpr int kGrown = 2;

class Tree {
public:
    Tree(Call& call, int event)
        : call_(call)
        , event_(event)
        , row_(call.tables.row("activ_money_tree", event))
        , state_(eventState(call, event))
    {
        // A tree planted later than a clock that went back grows from now, for no longer than its time.
        startNoLaterThanNow(call, state_, "plantedAt");
        if (isNewDay(call, state_, "day")) {
            // A new day gives the plantings back, and the first of them is planted at once.
            state_.set("day", call.day());
            state_.set("plantsUsed", 0);
            state_.set("bought", 0);
            if (!state_.has("plantedAt") || state_["plantedAt"].toInt64() == 0)
                plant();
        }
    }

    int status() const
    {
        if (state_["plantedAt"].toInt64() == 0)
            return kResting;
        return msToGrown() <= 0 ? kGrown : kGrowing;
    }

    Value statusRecord() const
    {
        Value fields = record(kStatus,
            {{"minTimes", row_["minTimes"]}, {"maxTimes", row_["maxTimes"]}, {"maxCoins", row_["maxCoins"]},
                {"needGrowSecs", row_["growSecs"]}, {"needDeathSecs", 5}, {"treeStatus", status()}, {"activStatus", 1},
                {"growSecs", growSecs()}, {"remSecs", eventRound(call_, event_).msLeft(call_) / kSecondMs},
                {"remCdSecs", std::max<int64_t>(0, msToGrown()) / kSecondMs}, {"isVip", event_ == kVipTree ? 1 : 0},
                {"dailyRemSecs", call_.msUntilNextDay() / kSecondMs},
                {"dailyPlant", Value::array({plantsLeft(), plantsPerDay()})}});
        if (event_ == kVipTree) {
            fields.set("vip",
                Value::object({{"vipLev", Role(call_).vipLevel()}, {"vipLevLimit", row_["vipLevLimit"]},
                    {"cash", row_["buyPrice"]}, {"buyCount", Value::array({buysLeft(), row_["buysPerDay"]})},
                    {"showText", "พรุ่งนี้ซื้อการปลูกได้อีก หรือเลื่อน VIP เพื่อปลูกได้มากขึ้น"}}));
        }
        return fields;
    }

    /// Pays for the shakes, held within the tree's bounds; the client's own total is not trusted.
    int harvest(int shakes)
    {
        const int count = std::min(std::max(shakes, row_["minTimes"].toInt()), row_["maxTimes"].toInt());
        const int maxTimes = row_["maxTimes"].toInt();
        const int each = maxTimes > 0 ? row_["maxCoins"].toInt() / maxTimes : 0;
        const int income = count * each;
        Role(call_).give(currency(), income);
        state_.set("plantedAt", 0);
        if (plantsLeft() > 0)
            plant();
        return income;
    }

    void buyPlanting()
    {
        Role role(call_);
        if (role.vipLevel() < row_["vipLevLimit"].toInt() || plantsLeft() > 0 || buysLeft() <= 0)
            throw Refusal(Value::array({record(kCannotBuy)}));
        role.pay(Currency::Cash, row_["buyPrice"].toInt());
        state_.set("bought", state_["bought"].toInt() + 1);
        // A tree that still grows takes the bought planting after its harvest.
        if (status() == kResting)
            plant();
    }

    Currency currency() const { return row_["currency"].toText() == "coin" ? Currency::Coin : Currency::Cash; }

private:
    int plantsPerDay() const { return row_["plantsPerDay"].toInt() + state_["bought"].toInt(); }
    int plantsLeft() const { return plantsPerDay() - state_["plantsUsed"].toInt(); }
    int buysLeft() const { return row_["buysPerDay"].toInt() - state_["bought"].toInt(); }
    int64_t msToGrown() const
    {
        return state_["plantedAt"].toInt64() + row_["growSecs"].toInt64() * kSecondMs - call_.now;
    }
    int64_t growSecs() const
    {
        return state_["plantedAt"].toInt64() == 0 ? 0 : (call_.now - state_["plantedAt"].toInt64()) / kSecondMs;
    }

    void plant()
    {
        state_.set("plantedAt", call_.now);
        state_.set("plantsUsed", state_["plantsUsed"].toInt() + 1);
    }

    Call& call_;
    int event_;
    const Value& row_;
    Value& state_;
};

Value status(Call& call, int event)
{
    requireEventOpen(call, event);
    return Value::array({Tree(call, event).statusRecord()});
}

Value income(Call& call, int event, const char* field)
{
    requireEventOpen(call, event);
    Tree tree(call, event);
    if (tree.status() != kGrown)
        return Value::array({record(kNotGrown)});
    const int paid = tree.harvest(call.number("count"));
    return Value::array({record(kIncome, {{field, paid}}), balanceRecord(call)});
}

Value buy(Call& call)
{
    requireEventOpen(call, kVipTree);
    Tree tree(call, kVipTree);
    tree.buyPlanting();
    return Value::array({record(kBought), tree.statusRecord(), balanceRecord(call)});
}

// A grown tree waits for its shake.
const OnEventTags kGrownTrees([](Call& call, EventTags& tags) {
    for (const int event : {kCoinTree, kCashTree, kVipTree}) {
        if (isEventOpen(call, event))
            tags[event] = Tree(call, event).status() == kGrown ? -1 : 0;
    }
});

const Method kCoinStatus("activ_coinTree_info", {}, [](Call& call) { return status(call, kCoinTree); });
const Method kCoinIncome(
    "activ_coinTree_getIncome", {"count", "totalCoins"}, [](Call& call) { return income(call, kCoinTree, "coinInc"); });
const Method kCashStatus("activ_cashTree_info", {}, [](Call& call) { return status(call, kCashTree); });
const Method kCashIncome(
    "activ_cashTree_getIncome", {"count", "totalCashs"}, [](Call& call) { return income(call, kCashTree, "cashInc"); });
const Method kVipStatus("activ_cashTreeCms_info", {}, [](Call& call) { return status(call, kVipTree); });
const Method kVipIncome("activ_cashTreeCms_getIncome", {"count", "totalCashs"},
    [](Call& call) { return income(call, kVipTree, "cashInc"); });
const Method kVipBuy("activ_cashTreeCms_buy", {}, &buy);

} // namespace
} // namespace vaq::server
