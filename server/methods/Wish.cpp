// The wish: the player names one of their heroes, and once a day a wish brings what the table `activ_wish` gives for
// that hero's quality and element.
#include "server/model/Days.h"
#include "server/model/Events.h"
#include "server/model/Heroes.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"

namespace vaq::server {
namespace {

constexpr int kWish = 10;

constexpr int kState = 2901;
constexpr int kChosen = 2902;
constexpr int kGranted = 2903;
constexpr int kNoHero = 2905;
constexpr int kWishedToday = 2906;

bool hasWishedToday(Call& call)
{
    // This only compares; getPrize is what stores the day. A stored day too far ahead is brought
    // back to today and so counts as wished.
    return !isNewDay(call, eventState(call, kWish), "wishedOn");
}

Value getInfo(Call& call)
{
    requireEventOpen(call, kWish);
    // The choice lives in the event's state, which starts afresh with each round, so the player
    // has to choose again in a new one.
    return Value::array({record(kState, {{"champion", eventState(call, kWish)["champion"].toInt()}})});
}

Value choose(Call& call)
{
    requireEventOpen(call, kWish);
    const Hero hero = Heroes(call).get(call.number("championId"));
    eventState(call, kWish).set("champion", hero.id);
    return Value::array({record(kChosen, {{"champion", hero.id}})});
}

Value getPrize(Call& call)
{
    requireEventOpen(call, kWish);
    if (hasWishedToday(call))
        return Value::array({record(kWishedToday)});
    // The hero is looked up again because the choice is just a stored id: none may be chosen yet
    // in this round, or the hero may no longer be there.
    const auto hero = Heroes(call).find(eventState(call, kWish)["champion"].toInt());
    if (!hero)
        return Value::array({record(kNoHero)});
    const Value& row = hero->tableRow(call.tables);
    const Value& wish = call.tables.where(
        "activ_wish", {{"quality", row["quality"].toInt64()}, {"fiveElem", row["fiveElem"].toInt64()}});
    // A hero whose quality and element have no row gets the same answer as no hero. Neither case
    // stores the day, so the player can choose another and still wish today.
    if (wish.isMissing())
        return Value::array({record(kNoHero)});
    const std::string reward = wish["props"].toText();
    grant(call, reward);
    // Storing the day is what closes the wish until tomorrow; it also turns the event's tag from 1
    // to 0.
    eventState(call, kWish).set("wishedOn", call.day());
    return Value::array({record(kGranted, {{"reward", reward}}), balanceRecord(call)});
}

// A wish waits while today's is not made.
const OnEventTags kWishTag([](Call& call, EventTags& tags) {
    // A positive tag is added to the number on the event badge, so an open wish counts as one.
    if (isEventOpen(call, kWish))
        tags[kWish] = hasWishedToday(call) ? 0 : 1;
});

const Method kGetInfo("activ_wish_getInfo", {}, &getInfo);
const Method kChoose("activ_wish_toggleActiveChampion", {"championId"}, &choose);
const Method kGetPrize("activ_wish_getPrize", {}, &getPrize);

} // namespace
} // namespace vaq::server
