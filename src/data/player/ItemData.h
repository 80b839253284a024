// One unit of a battle as the playback shows it, read from the `showInfo` of a battle record.
#pragma once

#include "data/player/HeroData.h"

namespace vaq {

struct ItemData : Object {
    int id = 0;
    int level = 0;
    std::string type; ///< one of HeroData's types
    std::string name;
    int fiveElem = 0;
    std::string resources; ///< the picture's name without its extension; empty for a unit without a row
    int skinId = 0; ///< -1 for a player or a monster
    int quality = 1;

    void importDataByWarPlay(const Value& showInfo);
    void importDataByWarHero(const Value& showInfo);
    void importDataByWarMonster(const Value& showInfo);

    bool isPlay() const { return type == HeroData::TYPE_PLAYER; }
    bool isHero() const { return type == HeroData::TYPE_CHAMPION; }
    bool isMonster() const { return type == HeroData::TYPE_MONSTER; }
    /// The player's hero of the same form chain, or null.
    Ref<HeroData> heroData() const;
};

} // namespace vaq
