// The hero tables, and the copies of the player's heroes and line-up.
#pragma once

#include "base/Signal.h"
#include "data/player/HeroData.h"
#include "data/player/HeroPrices.h"

#include <array>

namespace vaq {

class TextField;

class ManagerHero {
public:
    static constexpr int kSlotCount = 4;
    static constexpr int kStatCount = 8;

    // The tables.

    /// Hero id, then level.
    static inline Hashtable<int, RecordTable<ChampionTemplate>> championTable;
    /// Form chain, then hero id to that form's first row, in chain order.
    static inline Hashtable<int, RecordTable<ChampionTemplate>> championSkinIDTable;
    /// By "stair_element".
    static inline RecordTable<StairTemplate, std::string> championStairTable;
    static inline RecordTable<ChampionRoomTemplate> championRoomTable;

    static void init();
    static Ref<ChampionTemplate> getChampion(int id, int level);
    static Ref<ChampionTemplate> getChampion_one(int id);
    static Ref<ChampionTemplate> getChampion_last(int id);
    /// The last row stands in for a level that the hero's rows do not reach.
    static Ref<ChampionTemplate> getChampionOrLast(int id, int level);
    static bool isMaxLevel(int id, int level);
    /// The chain's first form.
    static Ref<ChampionTemplate> getChampionBySkinID(int skinId) { return championSkinIDTable.at(skinId).at(skinId); }
    static Ref<ChampionRoomTemplate> getChampionRoom(int level) { return championRoomTable.at(level); }
    static Ref<StairTemplate> getStair(int stairLevel, int fiveElem);
    /// All 0 without a row.
    static BaseProperty getStairAdd(const Ref<ChampionTemplate>& hero, int stairLevel);

    /// Row plus bonus, cut to whole numbers: hp, attack, speed, defence, then crit, hit, resistance, evade in per cent.
    static std::array<std::string, kStatCount> propertyTexts(const ChampionTemplate& hero, const BaseProperty& bonus);
    static void showProperty(const std::array<Ref<TextField>, kStatCount>& fields, const Ref<ChampionTemplate>& hero,
        const BaseProperty& bonus, const std::string& prefix = "");

    // The player's heroes.

    /// By hero id.
    static inline RecordTable<HeroData> playerHero;
    /// The form in use, by chain.
    static inline RecordTable<HeroData> playerSkinHero;
    /// The line-up by slot, 0 to 3, with the player's own unit.
    static inline RecordTable<HeroData> playerActiveHero;
    static inline bool isHeroDataDirty = true;
    static inline bool isActiveDataDirty = true;
    /// The `lvuped` of each hero list: the ids of the heroes whose practice has ended.
    static inline Signal<const Value&> levelUpsReceived;

    /// Asks the server when dirty, forced or ten seconds old. A reply without the list calls only `onFailure`.
    static void refreshHeroData(Callback callback = {}, bool isForce = false, Callback onFailure = {});
    /// Always asks the server.
    static void refreshActiveHeroData(Callback callback = {});
    /// From a reply's `champions`: "player" or a hero id for each slot.
    static void refreshActiveByData(const Value& slots);
    /// Merges one hero row into the caches.
    static Ref<HeroData> refreshOneHero(const Value& row);
    static void clearPlayerData();

    static Ref<HeroData> getHeroByID(int id);
    static bool hasHero(int id) { return static_cast<bool>(getHeroByID(id)); }
    static Ref<HeroData> getHeroBySkinID(int skinId) { return playerSkinHero.at(skinId); }
    static bool hasHeroBySkinID(int skinId) { return playerSkinHero.containsKey(skinId); }
    /// A hero that is not busy.
    static bool hasFreeHero();
    /// A hero that is neither busy nor in the line-up.
    static bool hasFightFreeHero();

private:
    static void buildChains();
    static void takeHeroList(const Value& record);

    static inline int64_t lastRequest_ = 0;
};

} // namespace vaq
