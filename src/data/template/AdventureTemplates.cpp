/*
 * Reads the campaign's tasks, difficulties and rounds and links them from the top down. A round
 * fetches its difficulties and a difficulty its tasks from ManagerAdventure while being imported,
 * and a task builds its own requirement objects. The links are made during the import, so the
 * fields used as lookup keys must be read before the lookup.
 */
#include "data/template/AdventureTemplates.h"

#include "data/manager/ManagerAdventure.h"

namespace vaq {

void AdvTaskTemplate::importData(const Value& row)
{
    importBase(row);
    icon = row["icon"].toInt();
    needCount = row["needCount"].toInt();
    taskType = row["taskType"].toInt();
    roundId = row["roundId"].toInt();
    diffiLev = row["diffiLev"].toInt();
    isPassRound = row["isPassRound"].toInt();
    actionCost = row["actionCost"].toInt();
    progressInc = row["progressInc"].toInt();
    progressNeed = row["progressNeed"].toInt();
    deployCount = row["deployCount"].toInt();
    showPercent = row["showPercent"].toInt();
    positionX = row["positionX"].toInt();
    positionY = row["positionY"].toInt();
    idtype = row["idtype"].toInt();
    position = row["position"].toText();
    income = row["income"].toText();
    failIncome = row["failIncome"].toText();
    npcHelper = row["npcHelper"].toText();
    killNpc = row["killNpc"].toText();
    deployNeed = row["deployNeed"].toText();
    taskDescribe = row["taskDescribe"].toText();
    name = row["taskName"].toText();
    // Both objects are built from fields read above, so they must come after them. A later change
    // to deployNeed, idtype or npcHelper does not reach them.
    advDeployNeed = make<AdvDeployNeed>(deployNeed, idtype);
    advFightNeed = make<AdvFightNeed>(npcHelper);
}

void AdvDifficultyTemplate::importData(const Value& row)
{
    importBase(row);
    roundId = row["roundId"].toInt();
    diffiLevel = row["diffiLevel"].toInt();
    suggestLevel = row["suggestLevel"].toInt();
    taskCount = row["taskCount"].toInt();
    totalProgress = row["totalProgress"].toInt();
    income = row["income"].toText();
    perfectIncome = row["perfectIncome"].toText();
    showPropId = row["showPropId"].toText();
    // Uses roundId and diffiLevel as the key, so both must be set by now.
    taskTable = ManagerAdventure::getAdvDiffiTaskList(roundId, diffiLevel);
}

std::vector<double> AdvDifficultyTemplate::getTaskBossList() const
{
    std::vector<double> places;
    for (const auto& task : taskTable.values()) {
        // A boss with showPercent 35 gives 0.35; the list follows the order of the task table.
        if (task->isBoss())
            places.push_back(task->showPercent / 100.0);
    }
    return places;
}

void AdvRoundTemplate::importData(const Value& row)
{
    importBase(row);
    roundId = row["roundId"].toInt();
    mapUrl = row["mapUrl"].toText();
    chapterId = row["chapterId"].toInt();
    nextRoundId = row["nextRoundId"].toInt();
    taskCount = row["taskCount"].toInt();
    // Replaces the id with the round number, whatever importBase stored.
    id = roundId;
    for (int diffi = 1; diffi <= kDifficulties; ++diffi)
        diffiTable.put(diffi, ManagerAdventure::getAdvRoundDiffi(roundId, diffi));
}

} // namespace vaq
