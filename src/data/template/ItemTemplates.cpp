/*
 * Reads prop, ki and equipment rows from their tables, and writes a ki's bonuses as display text.
 * Chances and rates are read as fractional numbers, while flat bonuses and most costs are whole
 * ones. Levels are separate rows, and nextId leads from one ki or equipment row to the next.
 */
#include "data/template/ItemTemplates.h"

#include "base/Text.h"
#include "core/Lang.h"

namespace vaq {

void PropTemplate::importData(const Value& row)
{
    importBase(row);
    icon = row["icon"].toText();
    type = row["type"].toInt();
    param = row["param"].toText();
    stackNum = row["stackNum"].toInt();
    useable = row["useable"].toInt();
    useMinLevel = row["useMinLevel"].toInt();
    sortId = row["sortId"].toInt();
    sellCoin = row["sellCoin"].toInt();
    expireTime = row["expireTime"].numberOr();
}

void KiTemplate::importData(const Value& row)
{
    importBase(row);
    nextId = row["nextId"].toInt();
    successRate = row["successRate"].numberOr();
    failReward = row["failReward"].toText();
    // This column goes through text and parseInt before it becomes an int, unlike its neighbours,
    // which are read as numbers directly.
    fullRate = toInt(parseInt(row["fullRate"].toText()));
    level = row["level"].toInt();
    type = row["type"].toInt();
    color = row["color"].toInt();
    sellCoin = row["sellCoin"].toInt();
    target = row["target"].toInt();
    icon = row["icon"].toText();
    hp = row["hp"].toInt();
    atk = row["atk"].toInt();
    def = row["def"].toInt();
    speed = row["speed"].toInt();
    hitRate = row["hitRate"].numberOr();
    critRate = row["critRate"].numberOr();
    evadeRate = row["evadeRate"].numberOr();
    costCoin = row["costCoin"].numberOr();
    quality = row["quality"].toInt();
    superStrengThenRateAdt = row["superStrengThenRateAdt"].numberOr();
    superStrengThenNeed = row["superStrengThenNeed"].toInt();
    provideRate = row["provideRate"].toInt();
    failToId = row["failToId"].toInt();
}

// Builds the text by passing each bonus through one helper, in the order in which the player reads
// them. A ki without bonuses gives an empty text.
std::string KiTemplate::getAdditional() const
{
    std::string text;
    int count = 0;
    const auto add = [&](const char* labelKey, double bonus, bool isRate) {
        // Skipped before counting, so a missing bonus leaves no gap in the pairs. Negative bonuses
        // are still shown.
        if (bonus == 0)
            return;
        // Rates are stored as fractions, so 0.25 is shown as 25%; flat values are shown as they
        // are.
        text += getLang(labelKey) + (isRate ? formatNumber(toInt(bonus * 100)) + "%" : formatNumber(bonus));
        // The count includes only bonuses that were written. With hp, atk and def set, hp and atk
        // share the first line and def starts the second. The separator follows the last bonus
        // too, so the text ends in a space or a line break.
        text += ++count % 2 == 0 ? " \n" : " ";
    };
    // The order of these calls is the order on screen. The numbers in the language keys run the
    // other way, so each key must stay with its own bonus.
    add("data.template.KiTemplate_6", hp, false);
    add("data.template.KiTemplate_5", atk, false);
    add("data.template.KiTemplate_4", speed, false);
    add("data.template.KiTemplate_3", def, false);
    add("data.template.KiTemplate_2", hitRate, true);
    add("data.template.KiTemplate_1", critRate, true);
    add("data.template.KiTemplate_0", evadeRate, true);
    return text;
}

void EquipmentTemplate::importData(const Value& row)
{
    importBase(row);
    baseId = row["baseId"].toInt();
    nextId = row["nextId"].toInt();
    level = row["level"].toInt();
    resources = row["resources"].toText();
    type = row["type"].toInt();
    quality = row["quality"].toInt();
    lvUpRate = row["lvUpRate"].numberOr();
    lvUpNeedCoin = row["lvUpNeedCoin"].toInt();
    lvUpNeedExp = row["lvUpNeedExp"].toInt();
    provideExp = row["provideExp"].toInt();
    superLvUpRateAdt = row["superLvUpRateAdt"].numberOr();
    superLvUpNeed = row["superLvUpNeed"].toInt();
    fiveElem = row["fiveElem"].toInt();
    sellCoin = row["sellCoin"].toInt();
    hp = row["hp"].toInt();
    atk = row["atk"].toInt();
    def = row["def"].toInt();
    speed = row["speed"].toInt();
    resistance = row["resistance"].numberOr();
    hitRate = row["hitRate"].numberOr();
    critRate = row["critRate"].numberOr();
    evadeRate = row["evadeRate"].numberOr();
    // Stays as text here; whoever needs the skill has to split the id from the level.
    skillId = row["skillId"].toText();
    nextComment = row["nextComment"].toText();
    comment2 = row["comment2"].toText();
}

} // namespace vaq
