/*
 * Fills two tables from the same "achievement" rows, one flat and one grouped by type.
 */
#include "data/manager/ManagerAchieve.h"

#include "data/DataManager.h"

namespace vaq {

void ManagerAchieve::init()
{
    DataManager::escapeTemplateData(achieveModelTable, "achievement");
    DataManager::escapeGroupedData(achieveTypeTable, "achievement", &AchieveStaticModel::type, &AchieveStaticModel::id);
}

} // namespace vaq
