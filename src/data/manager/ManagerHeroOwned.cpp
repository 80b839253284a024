// ManagerHero's copies of the player's heroes and line-up.
#include "base/Text.h"
#include "core/Global.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "platform/Clock.h"

#include <algorithm>

namespace vaq {
namespace {

constexpr int kHeroList = 401;
constexpr int64_t kListLifeMs = 10'000;

// Takes rows from a list or from an object's fields, dropping the keys, so callers need not know
// which form the reply has.
Value::Items rowsOf(const Value& listOrObject)
{
    Value::Items rows = listOrObject.items();
    for (const auto& [key, row] : listOrObject.fields())
        rows.push_back(row);
    // An error comes as a message record, alone or in a list.
    std::erase_if(rows, [](const Value& row) { return !row.isObject() || row.has("msg"); });
    return rows;
}

} // namespace

void ManagerHero::refreshHeroData(Callback callback, bool isForce, Callback onFailure)
{
    // A list exactly ten seconds old is still used. The time and the flag are set before the
    // request leaves, so an unforced call made while the reply is pending is called back at once
    // with the heroes held so far.
    if (!isHeroDataDirty && !isForce && Clock::now() - lastRequest_ <= kListLifeMs) {
        call(callback);
        return;
    }
    lastRequest_ = Clock::now();
    isHeroDataDirty = false;
    Service::Instance().champion_getAll([callback, onFailure](const std::string& reply) {
        const MsgTable records = Parser::parseMsg(reply);
        if (!records.containsKey(kHeroList))
            return call(onFailure);
        takeHeroList(records.at(kHeroList));
        call(callback);
    });
}

void ManagerHero::takeHeroList(const Value& record)
{
    playerSkinHero.clear();
    playerHero.clear();
    levelUpsReceived.emit(record["lvuped"]);
    HeroPrices::setHeroPrice(record["price"]);
    for (const Value& row : record["list"].items()) {
        const auto hero = fromRow<HeroData>(row);
        playerHero.put(hero->championId, hero);
        // Both tables share one record, so a change made through one is seen through the other.
        // Forms not in use are found only in `playerHero`.
        if (hero->activeInSkin != 0)
            playerSkinHero.put(hero->skinId, hero);
    }
}

void ManagerHero::refreshActiveHeroData(Callback callback)
{
    isActiveDataDirty = false;
    Service::Instance().champion_getActives([callback](const std::string& reply) {
        const Value rows = Parser::parse(reply);
        playerActiveHero.clear();
        // The server counts places from 1 and the slots count from 0, so state 3 goes to slot 2.
        // These are new records, not the ones in `playerHero`.
        for (const Value& row : rowsOf(rows))
            playerActiveHero.put(toInt(row["state"].numberOr() - 1), fromRow<HeroData>(row));
        call(callback);
    });
}

void ManagerHero::refreshActiveByData(const Value& slots)
{
    playerActiveHero.clear();
    // The position in the list is the slot. An id that is not among the player's heroes leaves its
    // slot empty, so the hero list has to be loaded before this runs. Unlike a fetched line-up,
    // the slots share their hero records with `playerHero`.
    for (int slot = 0; slot < std::ssize(slots.items()); ++slot) {
        const Value& entry = slots[slot];
        const bool isPlayer = entry.toText() == HeroData::TYPE_PLAYER;
        if (const auto unit = isPlayer ? Global::player->toHeroData() : getHeroByID(entry.toInt()))
            playerActiveHero.put(slot, unit);
    }
}

Ref<HeroData> ManagerHero::refreshOneHero(const Value& row)
{
    // A known hero is updated in place, so whoever holds its record sees the new values, and it
    // keeps its key in the table.
    if (auto known = getHeroByID(row["championId"].toInt())) {
        known->importData(row);
        return known;
    }
    auto hero = fromRow<HeroData>(row);
    playerHero.put(hero->championId, hero);
    if (hero->activeInSkin != 0) {
        // The former form has to be looked up before the `put` below replaces it under the same
        // chain. Clearing its mark leaves one form of the chain in use.
        if (const auto previous = getHeroBySkinID(hero->skinId))
            previous->activeInSkin = 0;
        playerSkinHero.put(hero->skinId, hero);
    }
    return hero;
}

void ManagerHero::clearPlayerData()
{
    playerHero.clear();
    playerSkinHero.clear();
    playerActiveHero.clear();
    // The prices came with the hero list, so they are dropped with it. The dirty flag then forces
    // a new request, however recent the last one was.
    HeroPrices::setHeroPrice({});
    isHeroDataDirty = isActiveDataDirty = true;
}

// By the records, not the keys: a hero that changes its form takes a new id under its old key.
Ref<HeroData> ManagerHero::getHeroByID(int id)
{
    for (const auto& hero : playerHero.values()) {
        if (hero->championId == id)
            return hero;
    }
    return nullptr;
}

bool ManagerHero::hasFreeHero()
{
    // False as well when the player has no heroes.
    return std::ranges::any_of(playerHero.values(), [](const auto& hero) { return hero->isNormal(); });
}

// Compares `state` itself instead of calling `isNormal()`, because a hero in the line-up counts as
// free there but not here.
bool ManagerHero::hasFightFreeHero()
{
    return std::ranges::any_of(
        playerHero.values(), [](const auto& hero) { return hero->state == Const::STATE_NORMAL; });
}

} // namespace vaq
