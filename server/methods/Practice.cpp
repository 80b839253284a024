// A hero's practice for its next level, and the rooms in which it takes place.
// Deeds: practiceStarted and practiceSpedUp (the subject is the hero), roomBought.
#include "base/Durations.h"
#include "data/PracticePrices.h"
#include "server/model/Deeds.h"
#include "server/model/Heroes.h"
#include "server/model/Role.h"

#include <algorithm>

namespace vaq::server {
namespace {
// Keeps a hero's practice in two fields, `state` and `stateEnd`: `practise` sets them, `speedUp`
// moves the end nearer, and `breakOff` clears them. The functions that change a hero work on a
// local `Hero`, so a change counts only once `save` or `finishPractice` has been called. `fillExp`
// sells the experience that `practise` asks for, and `buyRoom` sells the one further room. Every
// refusal thrown here comes before the payment, so it costs the player nothing.
constexpr int kExpShort = 406;
constexpr int kStarted = 407;
constexpr int kNoFreeRoom = 408;
constexpr int kNoRoomForSale = 409;
constexpr int kRoomBought = 410;
constexpr int kNotPractising = 411;
constexpr int kSpedUp = 412;
constexpr int kExpFilled = 414;
constexpr int kHeroBusy = 607;

// The client's `type`. `speedUp` multiplies by kOneHourOff and kTwoHoursOff as the hours to take
// off, so their values must stay 1 and 2. The gaps, 3 and 4, are refused as a bad request.
enum SpeedUp { kFinishNow = 0, kOneHourOff = 1, kTwoHoursOff = 2, kFinishFree = 5 };

constexpr int kRoomForSale = 2; // its level in the room table
// The client offers the free finish by its own count-down, which may be slightly ahead.
constexpr int64_t kFreeGraceSeconds = 2;

// Refuses a hero that has no next level, before `practise` or `fillExp` reads a need or a price
// from the row.
const Value& nextLevelOf(Call& call, const Hero& hero)
{
    const Value& next = hero.nextLevelRow(call.tables);
    if (next.isMissing())
        throw Refusal(kNotAllowed);
    return next;
}

Value practise(Call& call)
{
    Heroes heroes(call);
    Hero hero = heroes.get(call.number("championId"));
    if (call.number("state") != Hero::kPractising)
        throw Refusal(kBadRequest);
    const Value& next = nextLevelOf(call, hero);
    if (hero.isBusy())
        throw Refusal(kHeroBusy);
    if (hero.exp < next["needExp"].toInt())
        throw Refusal(kExpShort);
    Role role(call);
    // Each practising hero takes up one room: with two rooms and two heroes at practice a third
    // start is refused, with one at practice it goes ahead.
    if (std::ranges::count(heroes.all(), Hero::kPractising, &Hero::state) >= role.practiceRooms())
        throw Refusal(kNoFreeRoom);

    role.pay(Currency::Coin, next["needCoin"].toInt());
    hero.state = Hero::kPractising;
    // `needTime` is in milliseconds, like `call.now`; `speedUp` divides by kSecondMs to get
    // seconds.
    hero.stateEnd = call.now + next["needTime"].toInt64();
    heroes.save(hero);
    did(call, {"practiceStarted", 1, hero.id});
    return record(kStarted, {{"time", next["needTime"]}, {"nowCoin", role.amount(Currency::Coin)}});
}

Value fillExp(Call& call)
{
    Heroes heroes(call);
    Hero hero = heroes.get(call.number("championId"));
    // Held at zero for a hero with more than enough: a need of 500 with 420 in hand sells 80, with
    // 600 in hand it sells 0 instead of taking 100 away.
    const int missing = std::max(0, nextLevelOf(call, hero)["needExp"].toInt() - hero.exp);
    Role role(call);
    role.pay(Currency::Cash, PracticePrices::fillExp(missing));
    hero.addExp(call.tables, missing);
    heroes.save(hero);
    return record(kExpFilled, {{"info", heroes.row(hero)}, {"nowCash", role.amount(Currency::Cash)}});
}

Value speedUp(Call& call)
{
    Heroes heroes(call);
    Hero hero = heroes.get(call.number("championId"));
    if (hero.state != Hero::kPractising)
        throw Refusal(kNotPractising);

    // Rounded down to whole seconds, so 2,999 ms left count as 2 in the price and in the limit of
    // the free finish.
    const int64_t secondsLeft = (hero.stateEnd - call.now) / kSecondMs;
    Role role(call);
    switch (const int type = call.number("type")) {
    case kOneHourOff:
    case kTwoHoursOff:
        role.pay(Currency::Cash, type == kOneHourOff ? PracticePrices::kOneHour : PracticePrices::kTwoHours);
        // With 90 minutes left, kOneHourOff leaves 30 and the hero practises on; kTwoHoursOff puts
        // the end 30 minutes into the past, which finishes the practice below.
        hero.stateEnd -= type * PracticePrices::kHourSeconds * kSecondMs;
        break;
    case kFinishNow:
        role.pay(Currency::Cash, PracticePrices::finish(secondsLeft));
        hero.stateEnd = call.now;
        break;
    case kFinishFree:
        if (secondsLeft > PracticePrices::kFreeSeconds + kFreeGraceSeconds)
            throw Refusal(kNotAllowed);
        hero.stateEnd = call.now;
        break;
    default: throw Refusal(kBadRequest);
    }

    if (hero.stateEnd <= call.now)
        heroes.finishPractice(hero);
    else
        heroes.save(hero);
    did(call, {"practiceSpedUp", 1, hero.id});
    return record(kSpedUp, {{"info", heroes.row(hero)}, {"nowCash", role.amount(Currency::Cash)}});
}

// The experience is kept and the coins are lost. A job or a deployment is not ended this way.
Value breakOff(Call& call)
{
    Heroes heroes(call);
    Hero hero = heroes.get(call.number("championId"));
    // A hero in another state is left as it is and its row is returned without a refusal.
    if (hero.state == Hero::kPractising) {
        hero.state = Hero::kFree;
        hero.stateEnd = 0;
        heroes.save(hero);
    }
    return heroes.row(hero);
}

// A practice ends by the clock, so this only tells whether it has.
Value reportEnd(Call& call)
{
    const Heroes heroes(call);
    const Hero hero = heroes.get(call.number("championId"));
    return heroes.row(hero).set("isSuccess", !hero.isBusy());
}

Value buyRoom(Call& call)
{
    Role role(call);
    if (role.hasBoughtRoom())
        throw Refusal(kNoRoomForSale);
    role.pay(Currency::Cash, call.tables.where("champion_room_level", {{"level", kRoomForSale}})["needCash"].toInt());
    role.addPracticeRoom();
    did(call, {"roomBought"});
    return record(kRoomBought, {{"nowCash", role.amount(Currency::Cash)}});
}

const Method kPractise("champion_practice", {"championId", "state", "isCost"}, &practise);
const Method kFillExp("champion_fullExp", {"championId"}, &fillExp);
const Method kSpeedUp("champion_fastPractice", {"championId", "type"}, &speedUp);
const Method kBreakOff("champion_resetState", {"championId"}, &breakOff);
const Method kReportEnd("champion_practiceComplete", {"championId"}, &reportEnd);
const Method kBuyRoom("champion_buyRoom", {}, &buyRoom);
} // namespace

} // namespace vaq::server
