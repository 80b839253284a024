/*
 * Reads shop rows into goods, with an extra part for recruitment offers, and keeps each countdown
 * as an end time, so that nothing has to tick.
 */
#include "features/goods/GoodsTemplate.h"

#include "platform/Clock.h"

namespace vaq {

void HeroRecruitData::importData(const Value& row)
{
    id = row["id"].toInt();
    qualities = row["qualities"].toText();
    freeCounts = row["remFreeCount"].toInt();
    totalCounts = row["dailyFreeCount"].toInt();
    // For both this and the status, -1 means that the row did not say.
    probability = row["probability"].numberOr(-1);
    status = row.has("freeStatus") ? row["freeStatus"].toInt() : -1;
}

void GoodsTemplate::importData(const Value& row)
{
    importBase(row);
    buyType = row["buyType"].toInt();
    resource = row["resource"].toText();
    pageIndex = row["pageIndex"].toInt();
    hot = row["hot"].toInt();
    coin = row["coin"].toInt();
    cash = row["cash"].toInt();
    recruitCard = row["recruitCard"].toInt();
    coinDisc = row["coinDisc"].numberOr();
    cashDisc = row["cashDisc"].numberOr();
    recruitCardDisc = row["recruitCardDisc"].numberOr();
    available = row["available"].toInt();
    sortId = row["sortId"].toInt();
    cdtime = row["cdtime"].numberOr();
    vipLevLimit = row["vipLevLimit"].toInt();
    setRemainTime(row["remMilliSecs"].numberOr());
    if (row["heroToken"].isObject()) {
        heroRecruitData = fromRow<HeroRecruitData>(row["heroToken"]);
        // Copied from the outer row, so `cash` and `cdtime` must have been read by now.
        heroRecruitData->price = cash;
        heroRecruitData->cdTime = cdtime;
    }
}

double GoodsTemplate::remainTime() const
{
    return std::max(0.0, endsAt_ - static_cast<double>(Clock::now()));
}

void GoodsTemplate::setRemainTime(double remaining)
{
    // With 5000 ms left at time 100000 the end is 105000: at 102000 remainTime() gives 3000, and
    // from 105000 on it gives 0.
    endsAt_ = static_cast<double>(Clock::now()) + remaining;
}

} // namespace vaq
