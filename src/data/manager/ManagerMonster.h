// The monster table.
#pragma once

#include "data/DataManager.h"
#include "data/template/MonsterTemplate.h"

namespace vaq {

// One static table shared by the whole program; it starts out empty, so init() must run before a
// lookup can find a row.
class ManagerMonster {
public:
    static inline RecordTable<MonsterTemplate> monsterTable;

    static void init() { DataManager::escapeTemplateData(monsterTable, "monster"); }
    static Ref<MonsterTemplate> getMonsterModel(int id) { return monsterTable.at(id); }
};

} // namespace vaq
