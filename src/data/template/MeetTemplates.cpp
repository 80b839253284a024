/*
 * Copies rows of the dice board's tables into their structs, column by column, and checks no value
 * on the way. Lists such as a question's answers stay joined text for the reader to split.
 */
#include "data/template/MeetTemplates.h"

namespace vaq {

void MapTemplate::importData(const Value& row)
{
    importBase(row);
    unlockText = row["unlockText"].toText();
    showReward = row["showReward"].toText();
    finishReward = row["finishReward"].toText();
}

void MapDataTemplate::importData(const Value& row)
{
    mapId = row["mapId"].toInt();
    positionId = row["positionId"].toInt();
    // Text rather than a number because the path may fork: "4,9" leads on to two squares.
    nextPositionId = row["nextPositionId"].toText();
    x = row["x"].toInt();
    y = row["y"].toInt();
    terrainId = row["terrainId"].toInt();
}

void TerrainTemplate::importData(const Value& row)
{
    importBase(row);
    resources = row["resources"].toText();
    events = row["events"].toText();
}

void MeetEventTemplate::importData(const Value& row)
{
    importBase(row);
    resource = row["resource"].toText();
    // Stored unchecked, so it may match no name in Kind: 6, for one, falls in the gap between
    // kReward at 5 and kLottery at 7.
    showType = row["showType"].toInt();
    showText = row["showText"].toText();
    param = row["param"].toText();
    nextId = row["nextId"].toInt();
    type = row["type"].toInt();
}

void MeetQuestionTemplate::importData(const Value& row)
{
    importBase(row);
    showText = row["showText"].toText();
    answers = row["answers"].toText();
    realIdx = row["realIdx"].toInt();
}

} // namespace vaq
