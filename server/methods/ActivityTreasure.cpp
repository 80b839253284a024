// The treasure event: one offer at a time, which may be bought once. The server draws a new one every four hours,
// and the player may pay coins for a new draw a few times a day. It runs six days of each week.
#include "base/Durations.h"
#include "server/methods/EventRuns.h"
#include "server/model/Days.h"
#include "server/model/Events.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

constexpr int kState = 3301;
constexpr int kBought = 1506;

constexpr int kEvent = 15; // of `activ_status_config`
constexpr int kRunDays = 7;
constexpr int kOpenDays = 6;
constexpr int64_t kRenewalMs = 4 * kHourMs;
constexpr int kRefreshesADay = 5;
constexpr int kRefreshPrice = 5000; // coins

class Trove {
public:
    explicit Trove(Call& call)
        : call_(call)
        , run_(currentRun(call, kRunDays))
        , state_(runState(call, "trove", run_))
    {
        requireEventOpen(call, kEvent);
        if (isNewDay(call, state_, "day")) {
            state_.set("day", call.day());
            state_.set("refreshed", 0);
        }
        // A renewal comes once the clock passes its slot, never again when it goes back.
        if (isLaterPeriod(call, state_, "slot", slot(), kRenewalMs) || !state_.has("offer")) {
            state_.set("slot", slot());
            draw();
        }
    }

    int64_t openMsLeft() const { return std::max<int64_t>(0, run_.end - (kRunDays - kOpenDays) * kDayMs - call_.now); }
    bool isOpen() const { return openMsLeft() > 0; }
    bool canBuy() const { return state_["canBuy"].toBool(); }
    int refreshesLeft() const { return std::max(0, kRefreshesADay - state_["refreshed"].toInt()); }
    const Value& offer() const { return call_.tables.row("activ_trove", state_["offer"].toInt()); }

    void refresh()
    {
        state_.set("refreshed", state_["refreshed"].toInt() + 1);
        draw();
    }
    void sell() { state_.set("canBuy", false); }

    Value record() const
    {
        const Value& item = offer();
        const int64_t sinceMidnight = kDayMs - call_.msUntilNextDay();
        const int64_t renewIn = kRenewalMs - sinceMidnight % kRenewalMs;
        return server::record(kState,
            {{"shopItem",
                 Value::object({{"id", item["id"]}, {"name", item["name"]}, {"comment", item["comment"]},
                     {"icon", item["icon"]}, {"income", item["income"]}, {"quality", item["quality"]},
                     {"num", item["num"]}, {"coin", item["coin"]}, {"cash", item["cash"]}})},
                {"count", refreshesLeft()}, {"totalCount", kRefreshesADay}, {"refreshNeed", kRefreshPrice},
                {"canBuy", canBuy() ? 1 : 0}, {"remSecs", renewIn / kSecondMs},
                {"activRemSecs", openMsLeft() / kSecondMs}, {"closeText", "ร้านสมบัติปิดพักหนึ่งวัน แล้วจะกลับมาพร้อมของดีชิ้นใหม่"}});
    }

private:
    // Counts the renewals since the epoch, at the edition's midnights.
    int64_t slot() const { return (call_.day() * kDayMs + kDayMs - call_.msUntilNextDay()) / kRenewalMs; }

    // Never the offer that was on show.
    void draw()
    {
        const auto& items = call_.tables.rows("activ_trove");
        const int shown = state_["offer"].toInt();
        int next = shown;
        while (next == shown && items.size() > 1)
            next = items[call_.chance.below(static_cast<int>(items.size()))]["id"].toInt();
        state_.set("offer", next == 0 ? items.front()["id"].toInt() : next);
        state_.set("canBuy", true);
    }

    Call& call_;
    EventRun run_;
    Value& state_;
};

Value closed()
{
    return record(kServerMessage, {{"showtext", "ร้านสมบัติปิดแล้ว"}});
}

Value getInfo(Call& call)
{
    Trove trove(call);
    if (call.flag("ifRefresh")) {
        if (!trove.isOpen())
            throw Refusal(closed());
        if (!trove.canBuy() || trove.refreshesLeft() == 0)
            throw Refusal(kNotAllowed);
        Role(call).pay(Currency::Coin, kRefreshPrice);
        trove.refresh();
    }
    return Value::array({trove.record(), balanceRecord(call)});
}

Value buy(Call& call)
{
    Trove trove(call);
    if (!trove.isOpen())
        throw Refusal(closed());
    if (!trove.canBuy())
        throw Refusal(kNotAllowed);
    const Value& item = trove.offer();
    const bool isCash = item["cash"].toInt() > 0;
    Role(call).pay(isCash ? Currency::Cash : Currency::Coin, isCash ? item["cash"].toInt() : item["coin"].toInt());
    const std::string income = item["income"].toText();
    grant(call, income);
    trove.sell();
    return Value::array({trove.record(), record(kBought, {{"income", income}}), balanceRecord(call)});
}

const Method kGetInfo("activ_kingTrove_info", {"ifRefresh"}, &getInfo);
const Method kBuy("activ_kingTrove_buy", {}, &buy);

// "!" while the offer on show may still be bought.
const OnEventTags kTag([](Call& call, EventTags& tags) {
    if (!isEventOpen(call, kEvent))
        return;
    const Trove trove(call);
    tags[kEvent] = trove.isOpen() && trove.canBuy() ? -1 : 0;
});

} // namespace

} // namespace vaq::server
