/*
 * Reads the rows for heroes, stairs and practice rooms, and answers questions about a hero's
 * skills and ki holes. Those two stay as packed text in the hero row, and the lookups split it
 * again on every call, so a caller that asks often should keep the result.
 */
#include "data/template/ChampionTemplate.h"

#include "data/ColorManager.h"
#include "data/Entries.h"
#include "data/manager/ManagerSkill.h"

#include <algorithm>

namespace vaq {

void ChampionTemplate::importData(const Value& row)
{
    importBase(row);
    level = row["level"].toInt();
    skinId = row["skinId"].toInt();
    nextSkinId = row["nextSkinId"].toInt();
    nextNeedStair = row["nextNeedStair"].toInt();
    needExp = row["needExp"].toInt();
    needTime = row["needTime"].numberOr();
    needCoin = row["needCoin"].toInt();
    resources = row["resources"].toText();
    hp = row["hp"].toInt();
    atk = row["atk"].toInt();
    def = row["def"].toInt();
    speed = row["speed"].toInt();
    resistance = row["resistance"].numberOr();
    hitRate = row["hitRate"].numberOr();
    critRate = row["critRate"].numberOr();
    evadeRate = row["evadeRate"].numberOr();
    defaultSkill = row["defaultSkill"].toInt();
    skills = row["skills"].toText();
    ki = row["ki"].toText();
    fiveElem = row["fiveElem"].toInt();
    quality = row["quality"].toInt();
    tips = row["tips"].toText();
    title = row["title"].toText();
    soulPropId = row["soulPropId"].toInt();
    soulPropNum = row["soulPropNum"].toInt();
    sortId = row["sortId"].toInt();
}

RecordTable<SkillTemplate> ChampionTemplate::getSkillDatas() const
{
    return ManagerSkill::getSkills(skills, 2);
}

Hashtable<int, int> ChampionTemplate::unlockSkillLevel() const
{
    Hashtable<int, int> skillByLevel;
    // Keyed by unlock level, so a level has room for one skill id. The first field is the skill id
    // and the second its unlock level; entries with id 0 are skipped.
    for (const Entry& entry : entriesOf(skills)) {
        if (entry.number(0) != 0)
            skillByLevel.put(entry.number(1), entry.number(0));
    }
    return skillByLevel;
}

Hashtable<int, int> ChampionTemplate::getSkillIdLevelObject() const
{
    Hashtable<int, int> levelBySkill;
    // The same entries with key and value swapped, which keeps skills that share an unlock level
    // apart.
    for (const Entry& entry : entriesOf(skills)) {
        if (entry.number(0) != 0)
            levelBySkill.put(entry.number(0), entry.number(1));
    }
    return levelBySkill;
}

Hashtable<int, int> ChampionTemplate::unlockKiLevel() const
{
    Hashtable<int, int> holeByLevel;
    int hole = 0;
    // Holes are numbered from 0 by their place in the text. Three entries with second fields 1, 10
    // and 20 give 1 to hole 0, 10 to hole 1 and 20 to hole 2, so reordering the entries renumbers
    // the holes.
    for (const Entry& entry : entriesOf(ki))
        holeByLevel.put(entry.number(1), hole++);
    return holeByLevel;
}

int ChampionTemplate::getUnlockKiLevel(int hole) const
{
    const auto holes = entriesOf(ki);
    // With the same three entries hole 1 gives 10, while -1 and 3 are outside the list and give 0.
    return hole >= 0 && hole < std::ssize(holes) ? holes[hole].number(1) : 0;
}

Color ChampionTemplate::getQualityColor() const
{
    // Keeps the quality within the range from 1 to kBestQuality, so a row with quality 0 gets the
    // colour of 1.
    return ColorManager::getHeroColor(std::clamp(quality, 1, ColorManager::kBestQuality));
}

void StairTemplate::importData(const Value& row)
{
    // The base fields are not read here, so a stair is known by its level and element.
    stairLevel = row["stairLevel"].toInt();
    fiveElem = row["fiveElem"].toInt();
    lvUpNeedCard = row["lvUpNeedCard"].toInt();
    lvUpNeedSth = row["lvUpNeedSth"].toText();
    hpRate = row["hpRate"].numberOr();
    atkRate = row["atkRate"].numberOr();
    defRate = row["defRate"].numberOr();
    speed = row["speed"].numberOr();
}

void ChampionRoomTemplate::importData(const Value& row)
{
    level = row["level"].toInt();
    needCash = row["needCash"].toInt();
    roomNum = row["roomNum"].toInt();
}

} // namespace vaq
