// The spending and recharge rebates: prize tiers by the gold spent, or recharged, in a week's run. The last day of a
// run counts nothing more and is left for the claims.
#include "base/Text.h"
#include "server/methods/EventRuns.h"
#include "server/model/Deeds.h"
#include "server/model/Events.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"

namespace vaq::server {
namespace {

// Deeds drive the totals: kCount adds the amount of a matching deed to the run's total while the
// run still counts. The tier reached is worked out from that total whenever it is asked for, and
// the state keeps the total and the list of claimed tiers. A Rebate holds all that differs between
// spending and recharging, so one set of functions serves both.
constexpr int kRunDays = 7;
constexpr int kCountingDays = 6;

// The table, its threshold column and the reply's field names are data here, so a change to the
// shared code reaches both rebates.
struct Rebate {
    int event; ///< its row of `activ_status_config`
    const char* part;
    const char* deed;
    const char* table;
    const char* threshold;
    // The names of the record's fields.
    const char* total;
    const char* level;
    const char* flags;
    int running;
    int over;
    int claimed;
};

constexpr Rebate kSpending{.event = 8,
    .part = "rebateSpending",
    .deed = Deed::kSpentCash,
    .table = "activ_rebate",
    .threshold = "minConsume",
    .total = "cashCost",
    .level = "costLevel",
    .flags = "rebateLevel",
    .running = 2602,
    .over = 2603,
    .claimed = 2604};
constexpr Rebate kRecharge{.event = 13,
    .part = "rebateRecharge",
    .deed = Deed::kRecharged,
    .table = "activ_recharge",
    .threshold = "minRecharge",
    .total = "recharge",
    .level = "rechargeLevel",
    .flags = "rewardLevel",
    .running = 3102,
    .over = 3103,
    .claimed = 3104};

int64_t countingEnd(const EventRun& run)
{
    // One day before the run's end, which leaves that day for claims alone.
    return run.end - (kRunDays - kCountingDays) * kDayMs;
}

// Building one does not ask whether the event is open; getInfo and claim do that before they build
// it.
class RebateState {
public:
    RebateState(Call& call, const Rebate& rebate)
        : call_(call)
        , rebate_(rebate)
        , run_(currentRun(call, kRunDays))
        , state_(runState(call, rebate.part, run_))
    {
    }

    bool isCounting() const { return call_.now < countingEnd(run_); }
    int64_t total() const { return state_["total"].toInt64(); }
    void add(int64_t amount) { state_.set("total", total() + amount); }

    /// The highest tier whose threshold the total reaches.
    int level() const
    {
        // Takes the highest id among the tiers reached, whatever the order of the rows. With
        // thresholds of 100, 500 and 1000 for tiers 1 to 3, a total of 600 gives 2, and a total of
        // 50 gives 0.
        int reached = 0;
        for (const Value& tier : call_.tables.rows(rebate_.table)) {
            if (tier[rebate_.threshold].toInt64() <= total())
                reached = std::max(reached, tier["id"].toInt());
        }
        return reached;
    }

    bool isClaimed(int tier) const { return std::ranges::count(state_["claimed"].items(), Value(tier)) > 0; }
    void claim(int tier) { state_.edit("claimed").push(tier); }

    /// The tiers that may be claimed now.
    int waiting() const
    {
        // Walks the tiers from 1 up to the level, so it relies on ids that run from 1 without
        // gaps. At level 3 with tier 2 claimed, two are waiting.
        int count = 0;
        for (int tier = 1; tier <= level(); ++tier)
            count += isClaimed(tier) ? 0 : 1;
        return count;
    }

    Value info() const
    {
        std::vector<std::string> flags;
        std::vector<int> ids;
        for (const Value& tier : call_.tables.rows(rebate_.table))
            ids.push_back(tier["id"].toInt());
        // The flags carry no ids, only their position, so they must follow the order of the ids:
        // "1,0,0" says that tier 1 is claimed and tiers 2 and 3 are not.
        std::ranges::sort(ids);
        for (const int id : ids)
            flags.push_back(isClaimed(id) ? "1" : "0");
        // On the last day the code changes to `over` and leftTime is 0, yet claim() goes on
        // paying, as it does not ask isCounting().
        return Value::object({{"msg", isCounting() ? rebate_.running : rebate_.over}, {"playerId", call_.playerId()},
            {rebate_.total, total()}, {rebate_.level, level()}, {rebate_.flags, join(flags, ",")},
            {"leftTime", isCounting() ? countingEnd(run_) - call_.now : 0}});
    }

private:
    Call& call_;
    const Rebate& rebate_;
    EventRun run_;
    Value& state_;
};

Value getInfo(Call& call, const Rebate& rebate)
{
    requireEventOpen(call, rebate.event);
    return RebateState(call, rebate).info();
}

Value claim(Call& call, const Rebate& rebate, const char* argument)
{
    requireEventOpen(call, rebate.event);
    RebateState state(call, rebate);
    const int tier = call.quantity(argument, 99);
    const Value& row = call.tables.row(rebate.table, tier);
    // Tiers reached may be claimed in any order, one at a time: at level 3, tier 1 is still there
    // after tier 3 was taken.
    if (tier > state.level() || state.isClaimed(tier))
        throw Refusal(kNotAllowed);
    // Once the tier is in the list, another request for it in this run is refused above.
    state.claim(tier);
    const std::string income = row["income"].toText();
    grant(call, income);
    return Value::array({record(rebate.claimed, {{"income", income}}), balanceRecord(call)});
}

const OnDeed kCount([](Call& call, const Deed& deed) {
    for (const Rebate* rebate : {&kSpending, &kRecharge}) {
        if (deed.name != rebate->deed)
            continue;
        RebateState state(call, *rebate);
        // A deed on the last day is dropped, not saved up for the next run.
        if (state.isCounting())
            state.add(deed.amount);
    }
});

const Method kSpendingInfo("activ_rebate_getInfo", {}, [](Call& call) { return getInfo(call, kSpending); });
const Method kSpendingClaim("activ_rebate_getPrize", {"id"}, [](Call& call) { return claim(call, kSpending, "id"); });
const Method kRechargeInfo("activ_recharge_getInfo", {}, [](Call& call) { return getInfo(call, kRecharge); });
const Method kRechargeClaim(
    "activ_recharge_getPrize", {"rechargeLevel"}, [](Call& call) { return claim(call, kRecharge, "rechargeLevel"); });

// "!" while a tier waits to be claimed.
const OnEventTags kTags([](Call& call, EventTags& tags) {
    // Looks at claims only, not at the counting, so the sign stays through the last day while a
    // tier is waiting.
    for (const Rebate* rebate : {&kSpending, &kRecharge})
        tags[rebate->event] = RebateState(call, *rebate).waiting() > 0 ? -1 : 0;
});

} // namespace

} // namespace vaq::server
