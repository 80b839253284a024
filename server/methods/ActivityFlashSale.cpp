// The flash sale: from ten in the morning to ten at night the offers of `activ_buy` are sold, one of each to a
// player, from a stock that the zone shares and that fills again every day.
#include "server/methods/EventRuns.h"
#include "server/model/Days.h"
#include "server/model/Events.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

constexpr int kEvent = 7; // of `activ_status_config`
constexpr int64_t kOpensAt = 10 * kHourMs; ///< after the edition's midnight
constexpr int64_t kClosesAt = 22 * kHourMs;

// The `state` of a purchase's reply.
constexpr int kVipTooLow = 0;
constexpr int kBought = 1;
constexpr int kSaleClosed = 2;
constexpr int kSoldOut = 3;
constexpr int kAlreadyBought = 4;
constexpr int kNoGold = 5;
constexpr int kNoCoins = 6;
constexpr int kNoSuchOffer = -1;

int64_t msLeftInSale(const Call& call)
{
    const int64_t sinceMidnight = kDayMs - call.msUntilNextDay();
    return sinceMidnight >= kOpensAt && sinceMidnight < kClosesAt ? kClosesAt - sinceMidnight : 0;
}

/// Units sold today, by offer.
Value& soldToday(Call& call)
{
    Value& sold = call.shared("flashSale");
    if (isNewDay(call, sold, "day", {.owner = Whose::Zone, .within = "flashSale"}))
        sold = Value::object({{"day", call.day()}});
    return sold.edit("sold");
}

Value& boughtToday(Call& call)
{
    return runState(call, "flashSale", currentRun(call, 1)).edit("bought");
}

int left(Call& call, const Value& offer)
{
    return std::max(0, offer["number"].toInt() - soldToday(call)[offer["sortId"].toText()].toInt());
}

bool hasBought(Call& call, const Value& offer)
{
    return std::ranges::count(boughtToday(call).items(), offer["sortId"]) > 0;
}

// One object, as the client reads it, which also sets its coins and gold: a purchase's own reply carries none,
// since the client adds what was bought itself.
Value getInfo(Call& call)
{
    requireEventOpen(call, kEvent);
    Value props = Value::array();
    for (const Value& offer : call.tables.rows("activ_buy")) {
        Value shown = offer;
        shown.set("number", left(call, offer));
        shown.set("buyed", hasBought(call, offer) ? 1 : 0);
        shown.set("createdTime", call.now);
        props.push(shown);
    }
    Value reply = balanceRecord(call);
    reply.set("props", props);
    reply.set("time", msLeftInSale(call));
    return reply;
}

Value outcome(int state, const std::string& income = {})
{
    return Value::object({{"state", state}, {"income", income}});
}

Value buy(Call& call)
{
    requireEventOpen(call, kEvent);
    const Value& offer = call.tables.where("activ_buy", {{"sortId", call.id("sortId")}});
    if (offer.isMissing())
        return outcome(kNoSuchOffer);
    if (msLeftInSale(call) == 0)
        return outcome(kSaleClosed);
    if (hasBought(call, offer))
        return outcome(kAlreadyBought);
    if (left(call, offer) == 0)
        return outcome(kSoldOut);
    Role role(call);
    if (role.vipLevel() < offer["limitVip"].toInt())
        return outcome(kVipTooLow);
    const bool isCash = offer["cash"].toInt() > 0;
    const int price = isCash ? offer["cash"].toInt() : offer["coin"].toInt();
    const Currency currency = isCash ? Currency::Cash : Currency::Coin;
    if (role.amount(currency) < price)
        return outcome(isCash ? kNoGold : kNoCoins);
    role.pay(currency, price);
    Value& sold = soldToday(call);
    sold.set(offer["sortId"].toText(), sold[offer["sortId"].toText()].toInt() + 1);
    boughtToday(call).push(offer["sortId"]);
    const std::string income = offer["income"].toText();
    grant(call, income);
    return outcome(kBought, income);
}

const Method kGetInfo("activ_buy_getInfo", {}, &getInfo);
const Method kBuy("activ_buy_use", {"sortId"}, &buy);

// "!" while the sale has something that the player has not bought yet.
const OnEventTags kTag([](Call& call, EventTags& tags) {
    if (msLeftInSale(call) == 0)
        return;
    for (const Value& offer : call.tables.rows("activ_buy")) {
        if (!hasBought(call, offer) && left(call, offer) > 0)
            tags[kEvent] = -1;
    }
});

} // namespace

} // namespace vaq::server
