/*
 * Keeps the main character's progress, money and meters in the call's state under `role`. Meters
 * are not ticked: each is stored as a value and a moment, and gauge works out what has recovered
 * whenever one is read. Caps depend on the level and, for horns, on the VIP level, so addExp and
 * recharge settle the meters before they raise either. Amounts paid, levels gained, refills and
 * recharges are reported as deeds through did, and refillsLeft counts the day's refills from them.
 */
#include "server/model/Role.h"

#include "base/Durations.h"
#include "server/model/Days.h"
#include "server/model/Deeds.h"

#include <algorithm>

namespace vaq::server {
namespace {

// Level 40 is the row 100040.
constexpr int kLevelIdBase = 100000;
// The client keeps most amounts in 32 bits.
constexpr int64_t kMostHeld = 2'000'000'000;

constexpr Meter kMeters[]{Meter::Stamina, Meter::Energy, Meter::Challenges, Meter::Horns};

const char* keyOf(Currency currency)
{
    // Indexed by the enum's value, so the order must follow Currency. The same holds for Meter in
    // the function below and in period.
    constexpr const char* kKeys[]{"coin", "cash", "card", "dice", "reddice"};
    return kKeys[static_cast<int>(currency)];
}

const char* keyOf(Meter meter)
{
    constexpr const char* kKeys[]{"sp", "ep", "ap", "horn"};
    return kKeys[static_cast<int>(meter)];
}

std::string refillDeed(Meter meter)
{
    return std::string("refill.") + keyOf(meter);
}

// A negative gift would be an unchecked charge, and a negative price a gift.
void refuseNegative(int64_t amount)
{
    if (amount < 0)
        throw Refusal(kBadRequest);
}

} // namespace

Role::Role(Call& call)
    : call_(call)
    , state_(call.state("role"))
{
}

std::string Role::avatar() const
{
    return state_.has("avatar") ? state_["avatar"].toText() : "boy_1.png";
}

void Role::setIdentity(const std::string& name, const std::string& avatar)
{
    state_.set("name", name);
    state_.set("avatar", avatar);
}

void Role::reachInitState(int state)
{
    state_.set("initState", std::max(state, initState()));
}

int Role::level() const
{
    return std::max(1, state_["level"].toInt());
}

const Value& Role::rowOfLevel(int level) const
{
    // Above the top level the row is missing, which addExp uses to find the end.
    return call_.tables.find("rolelevel", kLevelIdBase + level);
}

const Value& Role::levelRow() const
{
    return rowOfLevel(level());
}

int Role::expToNextLevel() const
{
    return std::max(0, rowOfLevel(level() + 1)["needExp"].toInt() - exp());
}

// Experience counts from zero within a level. With 30 held, 100 gained and needs of 80 and then
// 120, the role rises one level and keeps 50, which is short of the second need.
int Role::addExp(int amount)
{
    refuseNegative(amount);
    int reached = level();
    int64_t left = int64_t{exp()} + amount;
    while (!rowOfLevel(reached + 1).isMissing() && left >= rowOfLevel(reached + 1)["needExp"].toInt())
        left -= rowOfLevel(++reached)["needExp"].toInt();
    // At the top level what is left over is dropped.
    state_.set("exp", rowOfLevel(reached + 1).isMissing() ? 0 : left);

    const int gained = reached - level();
    if (gained > 0) {
        // The order matters: the meters are settled under the old cap, then the level changes,
        // then the stamina is filled to the new cap.
        settleMeters();
        state_.set("level", reached);
        fill(Meter::Stamina);
        did(call_, {Deed::kRoleLevelUp, gained});
    }
    return gained;
}

int64_t Role::amount(Currency currency) const
{
    return state_[keyOf(currency)].toInt64();
}

void Role::give(Currency currency, int64_t gift)
{
    refuseNegative(gift);
    // Both terms are held to the limit before the sum, which therefore fits in 64 bits however
    // large the gift.
    state_.set(keyOf(currency), std::min(kMostHeld, amount(currency) + std::min(kMostHeld, gift)));
}

void Role::pay(Currency currency, int64_t price)
{
    const int lacking = currency == Currency::Cash ? kNotEnoughGold : kNotEnoughCoins;
    pay(currency, price, currency == Currency::Cash || currency == Currency::Coin ? lacking : kNotAllowed);
}

void Role::pay(Currency currency, int64_t price, int refusal)
{
    refuseNegative(price);
    // Checked before anything is written, so a refusal leaves the amount as it was.
    if (amount(currency) < price)
        throw Refusal(refusal);
    state_.set(keyOf(currency), amount(currency) - price);
    // A price of 0 is accepted but counts as no deed.
    if (price > 0 && currency == Currency::Coin)
        did(call_, {Deed::kSpentCoin, price});
    if (price > 0 && currency == Currency::Cash)
        did(call_, {Deed::kSpentCash, price});
}

int Role::cap(Meter meter) const
{
    return (meter == Meter::Horns ? vipRow()["limitChatHorn"] : levelRow()[keyOf(meter)]).toInt();
}

int64_t Role::period(Meter meter)
{
    constexpr int64_t kPeriods[]{3 * kMinuteMs, 15 * kMinuteMs, kDayMs, 10 * kMinuteMs};
    return kPeriods[static_cast<int>(meter)];
}

// Works out the meter as of now without storing the result. With 10 held since 7 minutes ago, a
// period of 3 and a cap of 100, it answers 12 and a moment 6 minutes later, so the minute under
// way still counts.
Role::Gauge Role::gauge(Meter meter) const
{
    // A change that a clock far ahead stored counts as made now.
    if (isMomentFarAhead(state_[keyOf(meter)]["since"], call_.now))
        bringBackFromFarAhead(call_, state_.edit(keyOf(meter)), "since", call_.now, {.within = keyOf(meter)});
    const Value& stored = state_[keyOf(meter)];
    const int most = cap(meter);
    // A meter never stored is full, which is how a new role starts.
    const int value = stored.isMissing() ? most : stored["value"].toInt();
    if (meter == Meter::Challenges) {
        // Filled once a day: a change made on a later day than the clock's, which went back, keeps its day.
        const int64_t since = stored["since"].toInt64();
        const int64_t lastMidnight = call_.now + call_.msUntilNextDay() - kDayMs;
        // A new day lifts the value to the cap, and one already above the cap stays as it is.
        return {since < lastMidnight ? std::max(value, most) : value, std::max(call_.now, since)};
    }
    // A stored moment later than the clock counts as now, so the number of periods can't be
    // negative.
    Gauge now{value, std::min(call_.now, stored["since"].toInt64())};
    const int64_t periods = (call_.now - now.since) / period(meter);
    // While full, the moment moves along with the clock, so recovery starts when something is
    // spent and not earlier.
    if (now.value + periods >= most)
        return {std::max(now.value, most), call_.now};
    return {now.value + static_cast<int>(periods), now.since + periods * period(meter)};
}

void Role::store(Meter meter, Gauge gauge)
{
    state_.set(keyOf(meter), Value::object({{"value", gauge.value}, {"since", gauge.since}}));
}

// Say the cap is 100 and 90 were stored two hours ago, with a period of 3 minutes. Settled, the
// meter holds 100 from now on. Left unsettled, a cap of 120 would make the same two hours yield
// 120.
void Role::settleMeters()
{
    for (const Meter meter : kMeters)
        store(meter, gauge(meter));
}

void Role::give(Meter meter, int gift)
{
    refuseNegative(gift);
    const Gauge now = gauge(meter);
    // Keeps the moment, so a gift doesn't cost the player the part of a period already waited.
    store(meter, {static_cast<int>(std::min(kMostHeld, int64_t{now.value} + gift)), now.since});
}

void Role::fill(Meter meter)
{
    give(meter, std::max(0, cap(meter) - amount(meter)));
}

void Role::pay(Meter meter, int price, int refusal)
{
    refuseNegative(price);
    const Gauge now = gauge(meter);
    if (now.value < price)
        throw Refusal(refusal);
    store(meter, {now.value - price, now.since});
    if (price > 0 && meter == Meter::Stamina)
        did(call_, {Deed::kSpentStamina, price});
}

int Role::refillsLeft(Meter meter) const
{
    // One VIP limit serves all meters, but each meter's refills are counted under its own deed,
    // such as `refill.sp`.
    return std::max(0, vipRow()["limitSp"].toInt() - static_cast<int>(deedsToday(call_, refillDeed(meter))));
}

void Role::refill(Meter meter)
{
    fill(meter);
    did(call_, {refillDeed(meter)});
}

void Role::recharge(int64_t cash)
{
    give(Currency::Cash, cash);
    // Must come before `cashHistory` changes, because a higher VIP level may raise the horn cap.
    settleMeters();
    state_.set("cashHistory", std::min(kMostHeld, cashHistory() + std::min(kMostHeld, cash)));
    did(call_, {Deed::kRecharged, cash});
}

const Value& Role::vipRow() const
{
    const Value* reached = &call_.tables.where("vip", {{"vipLev", 0}});
    // The last row within reach wins, so the rows must stand in rising order of `needCash`. With
    // needs of 0, 100 and 500, a history of 300 gives the second.
    for (const Value& row : call_.tables.rows("vip")) {
        if (row["needCash"].toInt64() <= cashHistory())
            reached = &row;
    }
    return *reached;
}

bool Role::addOnce(const char* list, int number)
{
    if (std::ranges::count(state_[list].items(), Value(number)) > 0)
        return false;
    state_.edit(list).push(number);
    return true;
}

namespace {
// Reading is enough: gauge brings back a stored moment that lies far ahead, and the amounts
// themselves are not used.
const OnClockError kBringBackMeters([](Call& call) {
    const Role role(call);
    for (const Meter meter : kMeters)
        role.amount(meter);
});
} // namespace

} // namespace vaq::server
