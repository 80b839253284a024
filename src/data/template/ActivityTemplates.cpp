/*
 * Fills the rows of the events hall from table values, each importData copying columns into
 * fields. Some rows start with importBase, while others take only their own columns and use one of
 * these as the id. Nothing here touches the status and badge of a page, which come from the
 * server's list.
 */
#include "data/template/ActivityTemplates.h"

namespace vaq {

void ActivityTemplate::importData(const Value& row)
{
    importBase(row);
    index = row["id"].toText();
    sortId = row["sortId"].toInt();
    level = row["level"].toInt();
    icon = row["icon"].toText();
    bg = row["bg"].toText();
    showText = row["showText"].toText();
    // Set after importBase, so the title from activName is the one that stays.
    name = row["activName"].toText();
}

void ActivityRebateTemplate::importData(const Value& row)
{
    importBase(row);
    minConsume = row["minConsume"].toInt();
    income = row["income"].toText();
}

void RchargeRebateTemplate::importData(const Value& row)
{
    importBase(row);
    minRecharge = row["minRecharge"].toInt();
    income = row["income"].toText();
}

void ActivityWishTemplate::importData(const Value& row)
{
    quality = row["quality"].toInt();
    fiveElem = row["fiveElem"].toInt();
    props = row["props"].toText();
    showIcon = row["showIcon"].toText();
}

void ActivityGoddessTemplate::importData(const Value& row)
{
    level = row["level"].toInt();
    id = level; // the table is kept by level
    needExp = row["needExp"].toInt();
    lossExp = row["lossExp"].toInt();
    intervalTime = row["intervalTime"].numberOr();
    increaseExp = row["increaseExp"].toText();
    props = row["props"].toText();
    showIcon = row["showIcon"].toText();
    id = level;
}

void SingleTempalate::importData(const Value& row)
{
    type = row["type"].toInt();
    heroId = row["heroId"].toText();
    exp = row["exp"].toInt();
    // The group number doubles as the row's id, so two rows of one group share an id.
    id = type;
}

} // namespace vaq
