// The skill and buff tables.
#pragma once

#include "data/template/SkillTemplate.h"

namespace vaq {

class ManagerSkill {
public:
    /// Skill id, then level.
    static inline Hashtable<int, RecordTable<SkillTemplate>> mSkillTable;
    static inline RecordTable<BuffTemplate> buffTable;

    static void init();
    static Ref<SkillTemplate> getSkill(int id, int level) { return mSkillTable.at(id).at(level); }
    /// The skill's last row, from which a battle takes its presentation.
    static Ref<SkillTemplate> getSkillModel(int id);
    /// False when the skill has any higher level.
    static bool isMaxLevel(int id, int level);
    /// The rows of a list of skills, by id; each entry has the id first and the level in `levelField`.
    static RecordTable<SkillTemplate> getSkills(std::string_view entries, int levelField);
};

} // namespace vaq
