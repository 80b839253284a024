/*
 * Turns level rows, equipment templates and the player record into one array of eight values, so
 * that sums, differences and display run by index and not by field. Each source fills the array in
 * the same order, the four whole numbers before the rates, and showStats relies on that split to
 * choose a format. The functions at the end read another player's equipment records and compare a
 * template's level with the viewing player's limits.
 */
#include "features/roleInfo/RoleFigures.h"

#include "base/Text.h"
#include "core/Global.h"
#include "data/manager/ManagerPlayer.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"

#include <climits>
#include <cmath>

namespace vaq {

RoleStats RoleStats::of(const RoleLevelTemplate& row)
{
    return {{static_cast<double>(row.hp), static_cast<double>(row.atk), static_cast<double>(row.speed),
        static_cast<double>(row.def), row.critRate, row.hitRate, static_cast<double>(row.resistance), row.evadeRate}};
}

RoleStats RoleStats::of(const EquipmentTemplate& row)
{
    return {{static_cast<double>(row.hp), static_cast<double>(row.atk), static_cast<double>(row.speed),
        static_cast<double>(row.def), row.critRate, row.hitRate, row.resistance, row.evadeRate}};
}

RoleStats RoleStats::own()
{
    const Player& p = *Global::player;
    // Summed as doubles: either part may stand at the bound of an int.
    const auto whole = [](int base, int equipped) { return static_cast<double>(base) + equipped; };
    return {{whole(p.hp, p.equipedHp), whole(p.atk, p.equipedAtk), whole(p.speed, p.equipedSpeed),
        whole(p.def, p.equipedDef), p.critRate + p.equipedCritRate, p.hitRate + p.equipedHitRate,
        p.resistance + p.equipedResistance, p.evadeRate + p.equipedEvadeRate}};
}

RoleStats RoleStats::other(int level, const std::vector<Ref<EquipData>>& equips)
{
    // Starts from zeros, so a level without a row still shows what the equipment gives.
    RoleStats sum;
    if (const auto row = ManagerPlayer::getRoleLevelModel(RoleLevelTemplate::idOf(level)))
        sum = of(*row);
    for (const auto& item : equips) {
        // A record with an id of zero or below holds no item; an id without a template adds
        // nothing either.
        if (const auto row = item->equipId > 0 ? ManagerProp::getEquipModel(item->equipId) : nullptr)
            sum = sum + of(*row);
    }
    return sum;
}

RoleStats RoleStats::operator+(const RoleStats& other) const
{
    RoleStats sum = *this;
    for (int i = 0; i < kCount; ++i)
        sum.values[i] += other.values[i];
    return sum;
}

RoleStats RoleStats::operator-(const RoleStats& other) const
{
    RoleStats difference = *this;
    for (int i = 0; i < kCount; ++i)
        difference.values[i] -= other.values[i];
    return difference;
}

std::string finePercent(double rate)
{
    // Adding 0.5 before the floor rounds to the nearest hundredth of a percent: 0.05126 becomes
    // 512.6, then 513, then "5.13%".
    return formatNumber(std::floor(rate * 10000 + 0.5) / 100) + "%";
}

std::string wholePercent(double rate)
{
    // Halves go up for negative rates too: 0.125 gives 13, but -0.125 becomes -12.5, then -12.
    return formatNumber(std::floor(rate * 100 + 0.5)) + "%";
}

StatTexts statTexts(const UI& group, const std::array<const char*, RoleStats::kCount>& names)
{
    StatTexts texts;
    for (int i = 0; i < RoleStats::kCount; ++i)
        texts[i] = group.text(names[i]);
    return texts;
}

void showStats(const StatTexts& texts, const RoleStats& stats, std::string (*percent)(double))
{
    for (int i = 0; i < RoleStats::kCount; ++i) {
        const double value = stats.values[i];
        // Whole numbers lose their fraction towards zero, so 12.9 shows as 12 and not 13.
        texts[i]->setText(i < RoleStats::kFirstRate ? formatNumber(std::trunc(value)) : percent(value));
    }
}

std::vector<Ref<EquipData>> equipsOf(const Value& info)
{
    std::vector<Ref<EquipData>> equips;
    // Every record is kept, also one without an item, so callers must check equipId themselves.
    for (const Value& row : info["equips"].items()) {
        const auto item = make<EquipData>();
        item->fromData(row);
        equips.push_back(item);
    }
    return equips;
}

int levelLimit(const RoleLevelTemplate& row, int type)
{
    switch (type) {
    case EquipmentTemplate::kWeapon: return row.weaponLvLimit;
    case EquipmentTemplate::kAction: return row.actionLvLimit;
    case EquipmentTemplate::kInternal: return row.internalLvLimit;
    case EquipmentTemplate::kTreasure: return row.treasureLvLimit;
    default: return 0;
    }
}

bool isLimited(const EquipmentTemplate& row)
{
    const auto level = Global::player->getCurrentLevel();
    const int limit = level ? levelLimit(*level, row.type) : 0;
    // A limit of 0 turns into the largest int, which no int level exceeds. That covers an explicit
    // 0, an unknown item type and a player without a level row. With a limit of 30, level 30
    // passes and 31 is limited.
    return row.level > (limit == 0 ? INT_MAX : limit);
}

} // namespace vaq
