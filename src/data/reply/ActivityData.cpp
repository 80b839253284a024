/*
 * Copies the server's activity replies into flat records and derives a few values for display from
 * them. The tree of VIP players reuses the import of the common tree and adds its own purchase
 * figures. Pairs such as plantings and purchases arrive as lists of remaining and maximum, and are
 * kept whole as well as split.
 */
#include "data/reply/ActivityData.h"

#include "base/Text.h"

namespace vaq {
namespace {

// A missing time and one that is not a number both become -1, which keeps them apart from a time
// that has run out at 0.
double leftTimeOf(const Value& record)
{
    return record["leftTime"].isNull() ? -1 : record["leftTime"].numberOr(-1);
}

} // namespace

void RechargeRebateData::importData(const Value& row)
{
    msg = row["msg"].toText();
    playerId = row["playerId"].toInt64();
    recharge = row["recharge"].toInt();
    rechargeLevel = row["rechargeLevel"].toInt();
    rewardLevel = row["rewardLevel"].toText();
    leftTime = leftTimeOf(row);
}

void ActivRebateData::importData(const Value& row)
{
    msg = row["msg"].toText();
    playerId = row["playerId"].toInt64();
    cashCost = row["cashCost"].toInt();
    costLevel = row["costLevel"].toInt();
    rebateLevel = row["rebateLevel"].toText();
    leftTime = leftTimeOf(row);
}

void MoneyTreeData::importData(const Value& row)
{
    minTimes = row["minTimes"].toInt();
    maxTimes = row["maxTimes"].toInt();
    maxCoins = row["maxCoins"].toInt();
    needGrowSecs = row["needGrowSecs"].toInt();
    needDeathSecs = row["needDeathSecs"].toInt();
    activStatus = row["activStatus"].toInt();
    treeStatus = row["treeStatus"].toInt();
    growSecs = row["growSecs"].toInt();
    remSecs = row["remSecs"].toInt();
    remCdSecs = row["remCdSecs"].toInt();
    isVip = row["isVip"].toInt();
    dailyRemSecs = row["dailyRemSecs"].numberOr();
    dailyPlant = row["dailyPlant"];
    remPlantNum = dailyPlant[0].toInt();
    maxPlantNum = dailyPlant[1].toInt();
    // The coins of a single shake: 1000 coins over 3 shakes give 333. The test avoids a division
    // by zero before the tree has any shakes.
    eachCoins = maxTimes != 0 ? toInt(static_cast<double>(maxCoins) / maxTimes) : 0;
    // Reads like 2/5 for two of five plantings left, and stays empty when no list came.
    plantShowedCount = dailyPlant.isArray() ? dailyPlant[0].toText() + "/" + dailyPlant[1].toText() : "";
}

void VipTreeData::importData(const Value& row)
{
    // The common part comes first and reads the row itself; what follows is nested under `vip`.
    MoneyTreeData::importData(row);
    const Value& vip = row["vip"];
    vipLev = vip["vipLev"].toInt();
    vipLevLimit = vip["vipLevLimit"].toInt();
    cash = vip["cash"].toInt();
    buyCount = vip["buyCount"];
    remBuyCount = buyCount[0].toInt();
    maxBuyCount = buyCount[1].toInt();
    desc = vip["showText"].toText();
    buyShowedCount = formatNumber(remBuyCount);
}

// remainTime is not read here, so a new offer is not enabled until the page has set it.
void SecondKillData::importData(const Value& row)
{
    importBase(row);
    sortId = row["sortId"].toInt();
    coin = row["coin"].toInt();
    cash = row["cash"].toInt();
    number = row["number"].toInt();
    limitVip = row["limitVip"].toInt();
    buyed = row["buyed"].toInt();
    quality = row["quality"].toInt();
    icon = row["icon"].toText();
    income = row["income"].toText();
    createdTime = row["createdTime"].numberOr();
    // Comes after importBase, so sortId is the id that stands in the end.
    id = sortId;
}

Ref<IconData> SecondKillData::exportIconData() const
{
    return make<IconData>(ItemInfo{.url = icon, .name = name, .comment = comment, .quality = quality});
}

} // namespace vaq
