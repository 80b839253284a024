/*
 * Turns reply records into plain structs and looks up the rates of the hero and skill they name.
 * An info reply overwrites the current hero, skill and counts, then merges its rates into a table
 * that outlives it, so the lookup uses whatever the last import left.
 */
#include "features/activity/DamoData.h"

namespace vaq {

void DamoSkillData::importData(const Value& record)
{
    skillId = record["skillId"].toInt();
    baseRate = record["baseRate"].toInt();
    incRate = record["incRate"].toInt();
    cash = record["cash"].toInt();
}

void DamoActivStatus::importData(const Value& record)
{
    // A missing time becomes NAN, not 0: NAN <= 0 is false, so isActivEnd() doesn't report an end
    // that no reply has told.
    remSecs = record.has("remSecs") ? record["remSecs"].toNumber() : NAN;
    activRemSecs = record.has("activRemSecs") ? record["activRemSecs"].toNumber() : NAN;
    closeText = record.has("closeText") ? record["closeText"].toText() : "undefined";
}

void DamoInfoData::importData(const Value& record)
{
    champId = record["champId"].toInt();
    skillId = record["skillId"].toInt();
    count = record["count"].toInt();
    totalCount = record["totalCount"].toInt();
    const Value& rates = record["skillInfo"];
    // Leaving before herosTable[champId] matters, as that lookup would insert an empty entry for
    // the hero.
    if (!rates.isArray() || rates.size() == 0)
        return;
    auto& skills = herosTable[champId];
    for (const Value& entry : rates.items()) {
        DamoSkillData skill;
        skill.importData(entry);
        skills[skill.skillId] = skill;
    }
}

const DamoSkillData* DamoInfoData::getSkillProb() const
{
    const auto hero = herosTable.find(champId);
    if (hero == herosTable.end())
        return nullptr;
    const auto skill = hero->second.find(skillId);
    return skill == hero->second.end() ? nullptr : &skill->second;
}

} // namespace vaq
