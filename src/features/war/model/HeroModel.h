// One unit of a battle record, and the rule that turns a record index into a screen slot.
#pragma once

#include "data/player/ItemData.h"

namespace vaq {

struct HeroModel : Object {
    /// The battle type in which side A stands on the left whoever watches.
    static constexpr int kTournamentLog = 20;
    /// Stands in for a unit without pictures of its own.
    static constexpr const char* kDefaultSkin = "azi";

    // Of the record read last.
    static inline int64_t PlayID = 10000000; ///< the viewer
    static inline int64_t AID = 10000000;
    static inline int64_t BID = 0;
    static inline int WarType = 0;
    /// Its main characters, at most two, in record order.
    static inline std::vector<Ref<ItemData>> UnitArr;

    int id = 0;
    std::string type; ///< "c" a hero, "p" a main character, anything else a monster
    int level = -1;
    std::string name;
    std::string SkinNO; ///< names its atlas and its portrait
    int fiveElem = 0;
    int maxHp = 100;
    int nowHP = 0; ///< at the start of the wave
    int currHp = 0; ///< as shown now
    bool isA = false;
    int mapWzIndex_2 = 0; ///< the record index
    int warCount = 0; ///< its wave
    int mapWzIndex = -1; ///< the screen slot
    Ref<ItemData> itemData;

    HeroModel(const Value& unit, bool isSideA);

    /// The screen slot of a record index; the viewer's side is on the left. -1 for a negative index.
    static int getMapWzIndex(int idx);

private:
    void readHero(const Value& showInfo);
    void readMainCharacter(const Value& showInfo);
    void readMonster(const Value& showInfo);
};

} // namespace vaq
