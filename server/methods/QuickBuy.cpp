// What gold buys on the spot: the quick-buy offers, and refills of the meters. Reports the deed "boughtOffer".
#include "server/Call.h"
#include "server/model/Deeds.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {
// Sells offers, refills and single points for gold at prices held by the server. Each purchase
// makes its checks, pays, applies what was bought, and only then reads `holdings`, so that the
// reply shows the new amounts. `buyRefill` is bound by the refills left, while `buyPoints` does
// not ask for them.
constexpr int kPointsBought = 1901;
constexpr int kNoGold = 1903;
constexpr int kAlreadyFull = 1904;
constexpr int kOfferBought = 1905;
constexpr int kHornsBought = 1907;
constexpr int kRefilled = 1908;
constexpr int kNoRefillLeft = 1909;

/// Everything that one of these purchases may change.
Value holdings(Call& call)
{
    const Role role(call);
    return Value::object({{"cash", role.amount(Currency::Cash)}, {"coin", role.amount(Currency::Coin)},
        {"recruitCard", role.amount(Currency::Card)}, {"dice", role.amount(Currency::Dice)},
        {"reddice", role.amount(Currency::RedDice)}, {"horn", role.amount(Meter::Horns)},
        {"sp", role.amount(Meter::Stamina)}, {"ep", role.amount(Meter::Energy)},
        {"ap", role.amount(Meter::Challenges)}});
}

// Also refuses a meter that stands above its cap, where a filling would add nothing.
void refuseWhenFull(const Role& role, Meter meter)
{
    if (role.amount(meter) >= role.cap(meter))
        throw Refusal(kAlreadyFull);
}

Value buyOffer(Call& call)
{
    const Value& offer = call.tables.row("shop_quickbuy", call.number("buyId"));
    Role(call).pay(Currency::Cash, offer["price"].toInt(), kNoGold);
    grant(call, offer["income"].toText());
    did(call, {"boughtOffer", 1, offer["id"].toInt()});
    // Horns decide the code even when the offer holds other things as well.
    const bool isHorns = Reward(offer["income"].toText()).amount("horn") > 0;
    return record(isHorns ? kHornsBought : kOfferBought, {{"info", holdings(call)}});
}

Value buyRefill(Call& call)
{
    constexpr Meter kKinds[] = {Meter::Stamina, Meter::Energy, Meter::Challenges};
    // `type` counts from 1, so 1 is stamina and 3 is challenges. The order of `kKinds` is part of
    // what the client sends; another order would sell the wrong meter.
    const Meter meter = kKinds[call.quantity("type", std::size(kKinds)) - 1];
    Role role(call);
    // Comes before the check for a full meter, so a player to whom both apply gets kNoRefillLeft.
    if (role.refillsLeft(meter) == 0)
        throw Refusal(kNoRefillLeft);
    refuseWhenFull(role, meter);
    role.pay(Currency::Cash, kRefillPrice, kNoGold);
    role.refill(meter);
    return record(kRefilled, {{"info", holdings(call)}, {"daily", dailyRefills(call)}});
}

Value buyPoints(Call& call)
{
    struct Tariff {
        const char* type;
        Meter meter;
        bool fills;
        int price; // of the filling, or of one point
    };
    // The filling has one price however much is missing; points are priced singly, so 30 of type
    // "12" cost 60 gold and the most of type "22", 50, cost 500.
    constexpr Tariff kTariffs[] = {{"11", Meter::Stamina, true, 200}, {"12", Meter::Stamina, false, 2},
        {"21", Meter::Energy, true, 100}, {"22", Meter::Energy, false, 10}};
    constexpr int kMostPoints = 50;

    for (const Tariff& tariff : kTariffs) {
        if (call.text("type") != tariff.type)
            continue;
        Role role(call);
        if (tariff.fills) {
            refuseWhenFull(role, tariff.meter);
            role.pay(Currency::Cash, tariff.price, kNoGold);
            role.fill(tariff.meter);
        } else {
            // `value` is read for single points only; a filling ignores it.
            const int points = call.quantity("value", kMostPoints);
            role.pay(Currency::Cash, tariff.price * points, kNoGold);
            role.give(tariff.meter, points);
        }
        return record(kPointsBought, {{"info", holdings(call)}});
    }
    // Reached only when no tariff has the type, as a match returns from within the loop; nothing
    // has been paid by then.
    throw Refusal(kBadRequest);
}

const Method kBuyOffer("quickbuy_buyOther", {"buyId"}, &buyOffer);
const Method kBuyRefill("quickbuy_buyNumeric", {"type"}, &buyRefill);
const Method kBuyPoints("quickbuy_buy", {"type", "value"}, &buyPoints);
} // namespace
} // namespace vaq::server
