/*
 * Computes fighting values and scores from table rows, without touching the player's state. Rows
 * of heroes, ki, equipment and role levels share their column names, so statsOfRow reads them all
 * and add sums the results. Passive skills use columns of their own, which flatBonusOf reads.
 * statsOf does this for a hero and RoleBuild for the main character, while HeroScore and
 * elementPoints boil heroes down to points for each element.
 */
#include "server/model/Stats.h"

#include "base/Text.h"
#include "server/model/Items.h"

#include <algorithm>

namespace vaq::server {
namespace {

// A bit of the skill's `type`, not a value of it: types 2 and 3 both count as passive, type 1 does
// not.
constexpr int kPassiveBit = 2;
constexpr int kInternal = 3;
constexpr int kScorePerSkillLevel = 2;
constexpr int kScorePerStair = 5;

// The missing value for any other skill.
Value passiveSkill(const Tables& tables, int id, int level)
{
    const Value& row = tables.where("skill", {{"id", id}, {"level", level}});
    return (row["type"].toInt() & kPassiveBit) != 0 ? row : Value();
}

void add(Stats& stats, const Stats& more)
{
    stats.hp += more.hp;
    stats.atk += more.atk;
    stats.def += more.def;
    stats.speed += more.speed;
    stats.hitRate += more.hitRate;
    stats.critRate += more.critRate;
    stats.evadeRate += more.evadeRate;
    stats.resistance += more.resistance;
}

Stats flatBonusOf(const Value& skill)
{
    // Filled by position, so the order must stay that of the fields of Stats. The same goes for
    // statsOfRow.
    return {skill["hpAdt"].toInt(), skill["atkAdt"].toInt(), skill["defAdt"].toInt(), skill["speedAdt"].toInt(),
        skill["hitRateAdt"].numberOr(), skill["critRateAdt"].numberOr(), skill["evadeRateAdt"].numberOr(),
        skill["resistanceAdt"].numberOr()};
}

} // namespace

Stats statsOfRow(const Value& row)
{
    return {row["hp"].toInt(), row["atk"].toInt(), row["def"].toInt(), row["speed"].toInt(), row["hitRate"].numberOr(),
        row["critRate"].numberOr(), row["evadeRate"].numberOr(), row["resistance"].numberOr()};
}

Stats statsOf(const Tables& tables, const Hero& hero)
{
    // Kept apart from the running sum because shares are taken from the base alone. With a base
    // attack of 100, a ki of 30 and a stair rate of 1.2, the result is 150 and not 156.
    const Stats base = statsOfRow(hero.tableRow(tables));
    Stats stats = base;
    for (const Hero::Hole& hole : hero.ki)
        add(stats, statsOfRow(tables.find("ki", hole.kiId)));

    // Shares of the base values keep their fractions until the end.
    double atk = 0;
    double def = 0;
    for (const auto& [id, level] : hero.skills) {
        // A skill at level 0 is not learned yet and adds nothing.
        const Value skill = level > 0 ? passiveSkill(tables, id, level) : Value();
        add(stats, flatBonusOf(skill));
        atk += base.atk * skill["atkRate"].numberOr();
        def += base.def * skill["defRate"].numberOr();
    }
    const Value& stair = hero.stairRow(tables);
    // The stair's rate is a factor of the whole, so 1 is taken off to get the share added. A
    // missing rate reads as 1 and adds nothing.
    stats.hp = toInt(stats.hp + base.hp * (stair["hpRate"].numberOr(1) - 1));
    stats.atk = toInt(stats.atk + (atk + base.atk * (stair["atkRate"].numberOr(1) - 1)));
    stats.def = toInt(stats.def + (def + base.def * (stair["defRate"].numberOr(1) - 1)));
    stats.speed += stair["speed"].toInt();
    return stats;
}

RoleBuild::RoleBuild(const Tables& tables, int level, const std::vector<int>& wornIds)
    : stats(statsOfRow(tables.where("rolelevel", {{"level", level}})))
{
    for (const int id : wornIds) {
        const Value& item = tables.find("equipment", id);
        add(stats, statsOfRow(item));
        // Element and quality come from the worn item of this type; the other items add just stats
        // and skills.
        if (item["type"].toInt() == kInternal) {
            fiveElem = item["fiveElem"].toInt();
            quality = item["quality"].toInt();
        }
        for (const auto& [skillId, skillLevel] : pairsOf(item["skillId"].toText())) {
            add(stats, flatBonusOf(passiveSkill(tables, skillId, skillLevel)));
            // When two items carry the same skill, the higher level is kept, though the flat
            // bonuses of both have been added.
            skills[skillId] = std::max(skills[skillId], skillLevel);
        }
    }
}

HeroScore::HeroScore(const Tables& tables, const Hero& hero)
    : level(hero.level)
    , stair(kScorePerStair * hero.stair)
{
    for (const Hero::Hole& hole : hero.ki)
        ki += tables.find("ki", hole.kiId)["level"].toInt();
    for (const auto& [id, skillLevel] : hero.skills)
        skill += kScorePerSkillLevel * skillLevel;
}

ElementPoints elementPoints(const Tables& tables, const std::vector<Hero>& heroes)
{
    ElementPoints points{};
    // `fiveElem` counts from 1 and the array from 0. A hero whose row has no valid element makes
    // at() throw instead of writing outside the array.
    for (const Hero& hero : heroes)
        points.at(tables.find("champion", hero.id)["fiveElem"].toInt() - 1) += HeroScore(tables, hero).total();
    return points;
}

} // namespace vaq::server
