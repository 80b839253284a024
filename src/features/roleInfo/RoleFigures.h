// The main character's figures as the main-character screen shows them: the eight stats, for oneself from the
// player record and for another player from their reply, and the two ways of writing a rate.
#pragma once

#include "data/player/OwnedItems.h"
#include "data/template/RoleTemplates.h"
#include "ui/layout/UI.h"

#include <array>

namespace vaq {

/// In the order of the screens: hp, atk, speed, def, crit, hit, resistance, evade.
struct RoleStats {
    static constexpr int kCount = 8;
    /// The first four are whole numbers, the rest rates.
    static constexpr int kFirstRate = 4;

    std::array<double, kCount> values{};

    static RoleStats of(const RoleLevelTemplate& row);
    static RoleStats of(const EquipmentTemplate& row);
    /// Base and worn equipment, passive skills included.
    static RoleStats own();
    /// The role-level row of the level and the templates of the records that hold an item.
    static RoleStats other(int level, const std::vector<Ref<EquipData>>& equips);

    RoleStats operator+(const RoleStats& other) const;
    RoleStats operator-(const RoleStats& other) const;
};

/// 0.0512 gives "5.12%": at most two decimals.
std::string finePercent(double rate);
/// 0.125 gives "13%".
std::string wholePercent(double rate);

using StatTexts = std::array<Ref<TextField>, RoleStats::kCount>;

/// The eight texts of a group, by their names in the screens' order.
StatTexts statTexts(const UI& group, const std::array<const char*, RoleStats::kCount>& names);
/// The whole numbers, and the rates in the chosen form.
void showStats(const StatTexts& texts, const RoleStats& stats, std::string (*percent)(double));

/// Another player's records, from the reply that the screen keeps.
std::vector<Ref<EquipData>> equipsOf(const Value& info);
/// The viewing player's own level limit for a type of item; 0 is none.
int levelLimit(const RoleLevelTemplate& row, int type);
/// The template level above the viewer's limit for its type.
bool isLimited(const EquipmentTemplate& row);

} // namespace vaq
