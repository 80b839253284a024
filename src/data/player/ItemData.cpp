/*
 * Fills a battle unit from one record of a battle. A player is read from the record alone, while a
 * hero or a monster brings only id and level and takes the rest from its table row. Each importer
 * also sets the type that isPlay, isHero and isMonster test.
 */
#include "data/player/ItemData.h"

#include "base/Text.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerMonster.h"

namespace vaq {

void ItemData::importDataByWarPlay(const Value& showInfo)
{
    type = HeroData::TYPE_PLAYER;
    skinId = -1;
    // An avatar of boy_1.png becomes boy_1.
    resources = split(showInfo["avatar"].toText(), ".").front();
    level = showInfo["level"].toInt();
    name = showInfo["name"].toText();
    fiveElem = showInfo["fiveElem"].toInt();
}

void ItemData::importDataByWarHero(const Value& showInfo)
{
    type = HeroData::TYPE_CHAMPION;
    id = showInfo["id"].toInt();
    level = showInfo["lev"].toInt();
    // Without a row, name, element, picture and skinId keep the values they had before the call.
    if (const auto row = ManagerHero::getChampionOrLast(id, level)) {
        name = row->name;
        fiveElem = row->fiveElem;
        resources = row->resources;
        skinId = row->skinId;
    }
}

void ItemData::importDataByWarMonster(const Value& showInfo)
{
    type = HeroData::TYPE_MONSTER;
    skinId = -1;
    id = showInfo["id"].toInt();
    level = showInfo["lev"].toInt();
    if (const auto row = ManagerMonster::getMonsterModel(id)) {
        name = row->name;
        fiveElem = row->fiveElem;
        resources = row->resources;
    }
}

Ref<HeroData> ItemData::heroData() const
{
    return ManagerHero::getHeroBySkinID(skinId);
}

} // namespace vaq
