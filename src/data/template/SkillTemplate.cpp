/*
 * Reads skill and buff rows. A skill has one row for each level, holding its look in battle, the
 * cost of the next level and its bonuses; the two queries in the struct then sort it by the type
 * read here.
 */
#include "data/template/SkillTemplate.h"

namespace vaq {

void SkillTemplate::importData(const Value& row)
{
    importBase(row);
    level = row["level"].toInt();
    effect = row["effect"].toText();
    icon = row["icon"].toText();
    // Bit 2 marks a passive skill, while active means at most 1. So 0 and 1 are active, 2 and 3
    // passive, and 4 is neither.
    type = row["type"].toInt();
    resources = row["resources"].toText();
    // The key has to match the table's column letter for letter, so its spelling cannot be changed
    // here alone.
    textResoutces = row["textResoutces"].toText();
    actionRes = row["actionRes"].toInt();
    range = row["range"].toInt();
    effectIndex = row["effectIndex"].toInt();
    isFullScreen = row["isFullScreen"].toInt();
    sound = row["sound"].toText();
    lvUpNeedSth = row["lvUpNeedSth"].toText();
    lvUpNeedCoin = row["lvUpNeedCoin"].toInt();
    // A double has room for long waits: in milliseconds, an int would end at 2147483647, not quite
    // 25 days.
    lvUpTime = row["lvUpTime"].numberOr();
    lvUpSuccessRate = row["lvUpSuccessRate"].numberOr();
    superPracticeNeed = row["superPracticeNeed"].toInt();
    superPracticeRateAdt = row["superPracticeRateAdt"].numberOr();
    hpAdt = row["hpAdt"].numberOr();
    atkAdt = row["atkAdt"].numberOr();
    defAdt = row["defAdt"].numberOr();
    hitRateAdt = row["hitRateAdt"].numberOr();
    evadeRateAdt = row["evadeRateAdt"].numberOr();
    critRateAdt = row["critRateAdt"].numberOr();
    speedAdt = row["speedAdt"].numberOr();
    resistanceAdt = row["resistanceAdt"].numberOr();
    atkRate = row["atkRate"].numberOr();
    defRate = row["defRate"].numberOr();
    probability = row["probability"].numberOr();
    param = row["param"].toText();
    uniteId = row["uniteId"].toInt();
    isLastAction = row["isLastAction"].toInt();
    equipLimit = row["equipLimit"].toInt();
    targetSide = row["targetSide"].toInt();
    atkCount = row["atkCount"].toInt();
    damageType = row["damageType"].toInt();
    canDefense = row["canDefense"].toInt();
    // Any value but 0 counts as true, even a negative one. The other switches, such as
    // isFullScreen, keep their raw number.
    isComingSoon = row["isComingSoon"].toInt() != 0;
}

void BuffTemplate::importData(const Value& row)
{
    importBase(row);
    level = row["level"].toInt();
    target = row["target"].toInt();
    timeCount = row["timeCount"].toInt();
    type = row["type"].toInt();
    // One name serves two pictures: "burn" would stand for the picture "burn" and the caption
    // "burn_txt".
    resource = row["resource"].toText();
}

} // namespace vaq
