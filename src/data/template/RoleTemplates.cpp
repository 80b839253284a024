/*
 * Reads the rows for role levels, VIP levels and quick-buy offers. Role levels and offers take
 * their shared columns through importBase, while a VIP row reads its own columns and tolerates a
 * null row.
 */
#include "data/template/RoleTemplates.h"

#include "base/Text.h"

namespace vaq {

void RoleLevelTemplate::importData(const Value& row)
{
    importBase(row);
    // Read independently of the id, and nothing here compares the two. Lookups through idOf expect
    // them to agree: level 12 belongs under id 100012.
    level = row["level"].toInt();
    needExp = row["needExp"].toInt();
    sp = row["sp"].toInt();
    ep = row["ep"].toInt();
    ap = row["ap"].toInt();
    hp = row["hp"].toInt();
    atk = row["atk"].toInt();
    def = row["def"].toInt();
    speed = row["speed"].toInt();
    // A whole number here, whereas a monster's resistance is a double, so a fraction in this
    // column could not be kept.
    resistance = row["resistance"].toInt();
    hitRate = row["hitRate"].numberOr();
    critRate = row["critRate"].numberOr();
    evadeRate = row["evadeRate"].numberOr();
    // This column and the four limits after it are read as text and then parsed, unlike the plain
    // integer columns around them.
    unlockEquipHole = toInt(parseInt(row["unlockEquipHole"].toText()));
    weaponLvLimit = toInt(parseInt(row["weaponLvLimit"].toText()));
    actionLvLimit = toInt(parseInt(row["actionLvLimit"].toText()));
    internalLvLimit = toInt(parseInt(row["internalLvLimit"].toText()));
    treasureLvLimit = toInt(parseInt(row["treasureLvLimit"].toText()));
    meetBaseSp = row["meetBaseSp"].numberOr();
    meetBaseExp = row["meetBaseExp"].numberOr();
    meetDefReward = row["meetDefReward"].toInt();
    meetPropReward = row["meetPropReward"].toInt();
    meetCardReward = row["meetCardReward"].toInt();
}

void VipTemplate::importData(const Value& row)
{
    // A null row leaves every field as it was, which for a new object means the zeros of the
    // declaration.
    if (row.isNull())
        return;
    comment = row["comment"].toText();
    vipLev = row["vipLev"].toInt();
    needCash = row["needCash"].toInt();
    limitChatHorn = row["limitChatHorn"].toInt();
    limitSp = row["limitSp"].toInt();
    protectInc = row["protectInc"].toInt();
    jobFieldInc = row["jobFieldInc"].toInt();
    roomNumInc = row["roomNumInc"].toInt();
    income = row["income"].toInt();
    equipExpMult = row["equipExpMult"].numberOr();
}

void ShopQuickTemplate::importData(const Value& row)
{
    importBase(row);
    price = row["price"].toInt();
    type = row["type"].toInt();
    param = row["param"].toInt();
}

} // namespace vaq
