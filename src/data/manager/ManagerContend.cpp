/*
 * Stores each "battle_reward" row in two tables under its `sortId`, emptying both first so that a
 * reload keeps no old rows.
 */
#include "data/manager/ManagerContend.h"

#include "data/DataManager.h"

namespace vaq {

void ManagerContend::init()
{
    RewardTable.clear();
    battleRewardTable.clear();
    for (const Value& row : DataManager::rows("battle_reward")) {
        RewardTable[row["sortId"].toInt()] = row;
        battleRewardTable.put(row["sortId"].toInt(), row);
    }
}

} // namespace vaq
