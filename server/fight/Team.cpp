/*
 * Turns heroes, main characters and monsters into Fighters of one shape and gathers them into
 * teams of four places. Wherever a fighter comes from, its stats, element and skills end up in the
 * same plain fields. ofPlayer() keeps the places of the player's line-up, while ofBot() and
 * ofMonsters() fill them from the top through add().
 */
#include "server/fight/Team.h"

#include "base/Text.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

constexpr int kRolePlainSkill = 320022;

Fighter roleOf(Call& call)
{
    const Role role(call);
    const RoleBuild build(call.tables, role.level(), Equipment(call).wornIds());
    return Fighter::ofRole(role.name(), role.avatar(), role.level(), build);
}

} // namespace

Fighter Fighter::ofHero(const Tables& tables, const Hero& hero)
{
    const Value& row = hero.tableRow(tables);
    return {Value::object({{"type", "c"}, {"id", hero.id}, {"lev", hero.level}}), statsOf(tables, hero),
        row["fiveElem"].toInt(), row["defaultSkill"].toInt(), hero.skills, hero.skinId};
}

Fighter Fighter::ofRole(const std::string& name, const std::string& avatar, int level, const RoleBuild& build)
{
    return {Value::object({{"type", "p"}, {"id", 0}, {"lev", level}, {"level", level}, {"name", name},
                {"avatar", avatar}, {"fiveElem", build.fiveElem}, {"quality", build.quality}}),
        build.stats, build.fiveElem, kRolePlainSkill, build.skills};
}

Fighter Fighter::ofMonster(const Tables& tables, int monsterId)
{
    const Value& row = tables.row("monster", monsterId);
    const auto skills = pairsOf(row["skills"].toText());
    return {Value::object({{"type", "m"}, {"id", monsterId}, {"lev", row["level"]}}), statsOfRow(row),
        row["fiveElem"].toInt(), row["defaultSkill"].toInt(), {skills.begin(), skills.end()}};
}

Team Team::ofPlayer(Call& call)
{
    const Heroes heroes(call);
    const Heroes::LineUp lineUp = heroes.lineUp();
    Team team;
    team.id = call.playerId();
    // The points are taken from heroes.all(), not just from the heroes in the line-up.
    team.points = elementPoints(call.tables, heroes.all());
    for (int place = 0; place < kPlaceCount; ++place) {
        // A place of kNobody stays empty, so gaps in the line-up are kept.
        if (lineUp[place] == Heroes::kPlayer)
            team.places[place] = roleOf(call);
        else if (lineUp[place] != Heroes::kNobody)
            team.places[place] = Fighter::ofHero(call.tables, heroes.get(lineUp[place]));
    }
    return team;
}

Team Team::ofBot(const Tables& tables, int64_t id, Fighter role, const std::vector<Hero>& heroes)
{
    Team team;
    team.id = id;
    team.points = elementPoints(tables, heroes);
    // Added first, so the main character takes the top place. Heroes after the third find no
    // place, though they were passed to elementPoints().
    team.add(std::move(role));
    for (const Hero& hero : heroes)
        team.add(Fighter::ofHero(tables, hero));
    return team;
}

Team Team::ofMonsters(const Tables& tables, const std::string& ids)
{
    Team team;
    for (const std::string& id : split(ids, ",")) {
        const Fighter monster = Fighter::ofMonster(tables, toInt(id));
        // add() comes first, so a monster beyond the fourth brings no points. Elements 1 to 5 use
        // indexes 0 to 4: a level 20 monster of element 3 adds 20 to points[2].
        if (team.add(monster) && monster.fiveElem > 0)
            team.points.at(monster.fiveElem - 1) += monster.showInfo["lev"].toInt();
    }
    return team;
}

bool Team::add(Fighter fighter)
{
    const auto free = std::ranges::find_if(places, [](const auto& place) { return !place; });
    if (free == places.end())
        return false;
    *free = std::move(fighter);
    return true;
}

int Team::might() const
{
    int sum = 0;
    for (const auto& fighter : places)
        sum += fighter ? fighter->stats.might() : 0;
    return sum;
}

} // namespace vaq::server
