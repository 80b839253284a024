/*
 * Loads skills grouped by id and level, and resolves single skills or whole encoded lists against
 * them.
 */
#include "data/manager/ManagerSkill.h"

#include "core/Debug.h"
#include "data/DataManager.h"
#include "data/Entries.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq {

void ManagerSkill::init()
{
    DataManager::escapeGroupedData(mSkillTable, "skill", &SkillTemplate::id, &SkillTemplate::level);
    DataManager::escapeTemplateData(buffTable, "fightbuff");
}

Ref<SkillTemplate> ManagerSkill::getSkillModel(int id)
{
    const auto& levels = mSkillTable.at(id);
    if (levels.size() > 0)
        return levels.at(levels.keys().back());
    Debug::Trace(fmt::format("no skill {}", id));
    return nullptr;
}

bool ManagerSkill::isMaxLevel(int id, int level)
{
    // With levels 1 to 3, level 3 gives true and level 2 false; a skill with no levels at all
    // gives true.
    return std::ranges::none_of(mSkillTable.at(id).keys(), [level](int other) { return other > level; });
}

RecordTable<SkillTemplate> ManagerSkill::getSkills(std::string_view entries, int levelField)
{
    RecordTable<SkillTemplate> skills;
    for (const Entry& entry : entriesOf(entries)) {
        // Entries with id 0 are skipped, as are those whose id and level have no row.
        if (const auto skill = entry.number(0) != 0 ? getSkill(entry.number(0), entry.number(levelField)) : nullptr)
            skills.put(skill->id, skill);
    }
    return skills;
}

} // namespace vaq
