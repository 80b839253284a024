/*
 * Copies one achievement row into the model, column by column under the same names, once
 * importBase has read the shared part.
 */
#include "data/template/AchieveStaticModel.h"

namespace vaq {

void AchieveStaticModel::importData(const Value& row)
{
    importBase(row);
    type = row["type"].toInt();
    param = row["param"].toText();
    income = row["income"].toText();
    incomeText = row["incomeText"].toText();
    text = row["text"].toText();
    count = row["count"].toInt();
    groupId = row["groupId"].toInt();
    preId = row["preId"].toInt();
}

} // namespace vaq
