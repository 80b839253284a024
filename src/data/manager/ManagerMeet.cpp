/*
 * Fills the dice board's tables in one call, four of them flat and one grouped.
 */
#include "data/manager/ManagerMeet.h"

#include "data/DataManager.h"

namespace vaq {

void ManagerMeet::init()
{
    // The first field picks the board, the second the square within it.
    DataManager::escapeGroupedData(meetMapData, "meetmapdata", &MapDataTemplate::mapId, &MapDataTemplate::positionId);
    DataManager::escapeTemplateData(meetQuestion, "meetquestion");
    DataManager::escapeTemplateData(meetTerrain, "meetterrain");
    DataManager::escapeTemplateData(meetTable, "meetmap");
    DataManager::escapeTemplateData(meetEvent, "meetevent");
}

} // namespace vaq
