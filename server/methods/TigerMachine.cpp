// The slot machine: a spin for coins and one for gold, each with its price and cool-down; the server draws the prize.
// Its replies are plain objects, as the page reads them.
#include "server/model/Days.h"
#include "server/model/Events.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

#include <fmt/format.h>

namespace vaq::server {
namespace {

constexpr int kTigerMachine = 6;
constexpr const char* kPrizes = "activ_tiger_prize";

// The states of a spin's reply.
constexpr int kSpun = 1;
constexpr int kCooling = 2;
constexpr int kShortOfCoins = 3;
constexpr int kShortOfGold = 4;
constexpr int kRefused = 5;

// What sets the two spins apart. nextField names the moment in the event's state when that spin is
// ready again, so each cools down on its own.
struct SpinKind {
    const char* nextField;
    Currency currency;
    int price;
    int64_t coolMs;
};
constexpr SpinKind kCoinSpin{"nextCoinTime", Currency::Coin, 5000, 10 * 60'000};
constexpr SpinKind kCashSpin{"nextCashTime", Currency::Cash, 50, 60'000};

int64_t msUntilNext(Call& call, const SpinKind& kind)
{
    // The cool-down also serves as the longest wait allowed, so a clock moved back cannot stretch
    // it. eventState starts empty in a new round, which ends both waits.
    return waitLeft(call, eventState(call, kTigerMachine), kind.nextField, kind.coolMs);
}

std::string propsText(Call& call)
{
    // Gives "id,num,weight" for each prize, joined by semicolons: "101,1,50;102,2,10".
    std::string text;
    for (const Value& row : call.tables.rows(kPrizes))
        text += fmt::format(
            "{}{},{},{}", text.empty() ? "" : ";", row["itemId"].toInt(), row["num"].toInt(), row["weight"].toInt());
    return text;
}

Value getInfo(Call& call)
{
    if (!isEventOpen(call, kTigerMachine)) {
        const EventRound round = eventRound(call, kTigerMachine);
        // -1 says that the round is running but the event is still closed to this player, as when
        // their level is too low; otherwise the start of the next round is sent.
        return Value::object({{"startTime", round.running ? -1 : round.nextStartsAt}});
    }
    return Value::object(
        {{"config",
             Value::object({{"props", propsText(call)}, {"endTime", eventRound(call, kTigerMachine).msLeft(call)},
                 {"coin", kCoinSpin.price}, {"cash", kCashSpin.price}})},
            {"info",
                Value::object({{"nextCoinTime", msUntilNext(call, kCoinSpin)},
                    {"nextCashTime", msUntilNext(call, kCashSpin)}})}});
}

const Value& drawPrize(Call& call)
{
    // A draw by weight. With weights 50, 30 and 20 the total is 100; a roll of 60 leaves 10 after
    // the first row and -20 after the second, so the second wins. The rows must not be empty,
    // which spin checks beforehand.
    const auto& rows = call.tables.rows(kPrizes);
    int total = 0;
    for (const Value& row : rows)
        total += row["weight"].toInt();
    int roll = call.chance.below(total);
    for (const Value& row : rows) {
        if ((roll -= row["weight"].toInt()) < 0)
            return row;
    }
    return rows.back();
}

Value spin(Call& call)
{
    // Every outcome here is answered as a state in a plain object, not thrown as a refusal,
    // because the page reads the state.
    if (!isEventOpen(call, kTigerMachine) || call.tables.rows(kPrizes).empty())
        return Value::object({{"state", kRefused}});
    const SpinKind& kind = call.flag("isCash") ? kCashSpin : kCoinSpin;
    if (msUntilNext(call, kind) > 0)
        return Value::object({{"state", kCooling}});
    Role role(call);
    // Checked before pay so that a short balance gets its own state for coins or for gold.
    if (role.amount(kind.currency) < kind.price)
        return Value::object({{"state", kind.currency == Currency::Coin ? kShortOfCoins : kShortOfGold}});
    role.pay(kind.currency, kind.price);
    // Starts the cool-down of the spin just paid for and leaves the other one alone.
    eventState(call, kTigerMachine).set(kind.nextField, call.now + kind.coolMs);

    const Value& prize = drawPrize(call);
    const int itemId = prize["itemId"].toInt();
    const std::string income = fmt::format("obj#{}#{}", itemId, prize["num"].toInt());
    grant(call, income);
    // The prize's id is sent three times, one for each reel. Both waits are read again after the
    // new cool-down is stored, so the reply shows it running.
    return Value::object({{"state", kSpun}, {"props", Value::array({itemId, itemId, itemId})}, {"income", income},
        {"nextCoinTime", msUntilNext(call, kCoinSpin)}, {"nextCashTime", msUntilNext(call, kCashSpin)}});
}

// A spin that has cooled down waits.
const OnEventTags kSpinReady([](Call& call, EventTags& tags) {
    // eventListRecord adds up positive tags, while a negative one just asks for attention. The
    // coin spin alone decides; a gold spin that is ready raises no tag.
    if (isEventOpen(call, kTigerMachine))
        tags[kTigerMachine] = msUntilNext(call, kCoinSpin) == 0 ? -1 : 0;
});

const Method kGetInfo("activ_tigerMachine_getInfo", {}, &getInfo);
const Method kUse("activ_tigerMachine_use", {"isCash"}, &spin);

} // namespace
} // namespace vaq::server
