/*
 * Reads a monster's row and turns it into a HeroData, so that a line-up list can hold monsters and
 * heroes alike.
 */
#include "data/template/MonsterTemplate.h"

#include "data/player/HeroData.h"

namespace vaq {

void MonsterTemplate::importData(const Value& row)
{
    importBase(row);
    level = row["level"].toInt();
    resources = row["resources"].toText();
    atk = row["atk"].toInt();
    def = row["def"].toInt();
    speed = row["speed"].toInt();
    resistance = row["resistance"].numberOr();
    hitRate = row["hitRate"].numberOr();
    critRate = row["critRate"].numberOr();
    evadeRate = row["evadeRate"].numberOr();
    fiveElem = row["fiveElem"].toInt();
    defaultSkill = row["defaultSkill"].toInt();
    skills = row["skills"].toText();
    quality = row["quality"].toInt();
}

Ref<HeroData> MonsterTemplate::getHeroData() const
{
    // A new unit for each call, so a monster that appears twice in a line-up gets two separate
    // objects.
    const auto unit = make<HeroData>();
    unit->importDataByMonster(*this);
    // Must follow the import, so that nothing the import may write to the type remains.
    unit->type.clear();
    return unit;
}

} // namespace vaq
