/*
 * Reads one unit of a battle record. The type in showInfo picks one of three readers, which fill
 * itemData, and the name, element and skin are then copied from it. The slot depends on the static
 * WarType, PlayID and AID, so these must be set before units are built.
 */
#include "features/war/model/HeroModel.h"

#include "core/Debug.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerMonster.h"
#include "features/war/model/WarModel.h"
#include "platform/Files.h"

namespace vaq {

HeroModel::HeroModel(const Value& unit, bool isSideA)
{
    // The unit keeps its defaults: slot -1 and no itemData.
    if (unit.isNull()) {
        Debug::Trace("战报英雄数据错误:" + unit.toText());
        return;
    }
    const Value& showInfo = unit["showInfo"];
    itemData = make<ItemData>();
    isA = isSideA;
    maxHp = unit["maxHp"].toInt();
    nowHP = unit["nowHp"].toInt();
    id = showInfo["id"].toInt();
    level = showInfo["lev"].toInt();
    type = showInfo["type"].toText();
    if (type == "c")
        readHero(showInfo);
    else if (type == "p")
        readMainCharacter(showInfo);
    else
        readMonster(showInfo);
    name = itemData->name;
    fiveElem = itemData->fiveElem;
    SkinNO = itemData->resources.empty() ? kDefaultSkin : itemData->resources;

    mapWzIndex_2 = unit["idx"].toInt();
    // Index 13 is wave 1, position 5, which becomes slot 1 when the sides are swapped.
    warCount = mapWzIndex_2 / WarModel::kSlotCount;
    mapWzIndex = getMapWzIndex(mapWzIndex_2);
}

void HeroModel::readHero(const Value& showInfo)
{
    itemData->importDataByWarHero(showInfo);
    if (const auto row = ManagerHero::getChampionOrLast(id, level))
        itemData->quality = row->quality;
}

void HeroModel::readMainCharacter(const Value& showInfo)
{
    itemData->importDataByWarPlay(showInfo);
    if (!isBareFileName(showInfo["avatar"].toText()))
        itemData->resources = kDefaultSkin;
    itemData->level = level;
    const int quality = showInfo["quality"].toInt();
    itemData->quality = quality == 0 ? 1 : quality;
    // A third main character belongs to a new pair, so the old one goes first.
    if (UnitArr.size() == 2)
        UnitArr.clear();
    UnitArr.push_back(itemData);
}

void HeroModel::readMonster(const Value& showInfo)
{
    itemData->importDataByWarMonster(showInfo);
    if (const auto row = ManagerMonster::getMonsterModel(id)) {
        // The monster table's level replaces the one from the record.
        level = row->level;
        itemData->quality = row->quality;
    }
}

int HeroModel::getMapWzIndex(int idx)
{
    // The remainder of a negative index would be negative too, and no slot.
    if (idx < 0)
        return -1;
    const bool keepsSides = WarType == kTournamentLog || PlayID == AID;
    const int position = idx % WarModel::kSlotCount;
    // Adding 4 modulo 8 changes the column and keeps the row.
    return keepsSides ? position : (position + WarModel::kRowCount) % WarModel::kSlotCount;
}

} // namespace vaq
