/*
 * Copies the fields of a treasure record into typed data, the offer nested under shopItem
 * included, and turns the offer into icon data.
 */
#include "features/activity/TreasureData.h"

#include "data/Income.h"

namespace vaq {

void TreasurePropData::importData(const Value& row)
{
    importBase(row);
    icon = row["icon"].toText();
    income = row["income"].toText();
    quality = row["quality"].toInt();
    num = row["num"].toInt();
    coin = row["coin"].toInt();
    // A cash price above 0 wins over coins: with coin 500 and cash 20, price() is 20.
    cash = row["cash"].toInt();
}

Ref<IconData> TreasurePropData::exportIconData() const
{
    return make<IconData>(ItemInfo{.url = icon, .name = name, .comment = comment, .quality = quality});
}

void TreasureStatusData::importData(const Value& record)
{
    // A new object for each record leaves an offer held elsewhere unchanged.
    prop = make<TreasurePropData>();
    prop->importData(record["shopItem"]);
    count = record["count"].toInt();
    totalCount = record["totalCount"].toInt();
    refreshNeed = record["refreshNeed"].toInt();
    canBuy = record["canBuy"].toInt();
    remSecs = record["remSecs"].toNumber();
    activRemSecs = record["activRemSecs"].toNumber();
    closeText = record["closeText"].toText();
}

} // namespace vaq
