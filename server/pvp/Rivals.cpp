/*
 * Turns a bot's table row or a player's saved state into the same plain rival, its fighters,
 * line-up and client rows filled together slot by slot. The id decides which kind it is. A bot
 * needs only the tables, while a player is read through the call, which must stand for that player
 * meanwhile; rivalOf() arranges this.
 */
#include "server/pvp/Rivals.h"

#include "base/Text.h"
#include "server/model/Items.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {
constexpr int64_t kLastBotId = 999'999;
// In the order of ElementPoints, since teamData() pairs the two by index.
constexpr const char* kPointNames[] = {"metalPoint", "woodPoint", "waterPoint", "firePoint", "earthPoint"};

} // namespace

Value Rival::teamData() const
{
    Value points = Value::object();
    for (size_t i = 0; i < team.points.size(); ++i)
        points.set(kPointNames[i], team.points[i]);
    return points;
}

Value Rival::entry() const
{
    return Value::object({{"playerId", id}, {"champions", champions}, {"teamData", teamData()}, {"avatar", avatar},
        {"name", name}, {"level", level}, {"fiveElem", fiveElem}, {"quality", quality}});
}

bool isBot(int64_t id)
{
    return id > 0 && id <= kLastBotId;
}

std::vector<int64_t> botIds(const Tables& tables)
{
    std::vector<int64_t> ids;
    for (const Value& row : tables.rows("bot"))
        ids.push_back(row["id"].toInt64());
    return ids;
}

Rival botRival(const Tables& tables, int64_t now, int64_t id)
{
    const Value& row = tables.row("bot", id);
    Rival rival{.id = id,
        .name = row["name"].toText(),
        .avatar = row["avatar"].toText(),
        .level = row["level"].toInt(),
        .fiveElem = row["fiveElem"].toInt(),
        .quality = row["quality"].toInt()};
    // Each entry is two numbers, as in "12:30,15:28"; one without a colon makes at() throw.
    for (const std::string& entry : split(row["heroes"].toText(), ",")) {
        const auto parts = split(entry, ":");
        rival.heroes.push_back(Hero::make(tables, toInt(parts.at(0)), toInt(parts.at(1))));
    }
    RoleBuild build(tables, rival.level, {});
    // The build is made without equipment, so element and quality come from the row, and must be
    // set before ofRole() is given the build.
    build.fiveElem = rival.fiveElem;
    build.quality = rival.quality;
    const Fighter role = Fighter::ofRole(rival.name, rival.avatar, rival.level, build);

    // The table counts slots from 1 and the arrays from 0; a slot of 0 is raised to 1 and gives
    // index 0.
    const int roleSlot = std::clamp(row["slot"].toInt(), 1, Team::kPlaceCount) - 1;
    rival.team.id = id;
    rival.team.points = elementPoints(tables, rival.heroes);
    size_t next = 0;
    // Heroes fill the places around the main character in their listed order: with roleSlot 1 and
    // heroes A and B, the places are A, player, B, then empty.
    for (int slot = 0; slot < Team::kPlaceCount; ++slot) {
        if (slot == roleSlot) {
            rival.team.places[slot] = role;
            rival.lineUp[slot] = Heroes::kPlayer;
            rival.champions.push("player");
        } else if (next < rival.heroes.size()) {
            const Hero& hero = rival.heroes[next++];
            rival.team.places[slot] = Fighter::ofHero(tables, hero);
            rival.lineUp[slot] = hero.skinId;
            rival.champions.push(hero.row(tables, now, slot + 1));
        } else {
            rival.champions.push(0);
        }
    }
    return rival;
}

Rival playerRival(Call& call, const Heroes::LineUp& lineUp)
{
    const Role role(call);
    const Heroes heroes(call);
    const Team own = Team::ofPlayer(call);
    Rival rival{.id = call.playerId(), .name = role.name(), .avatar = role.avatar(), .level = role.level()};
    const RoleBuild build(call.tables, role.level(), Equipment(call).wornIds());
    rival.fiveElem = build.fiveElem;
    rival.quality = build.quality;
    rival.team.id = call.playerId();
    for (int slot = 0; slot < Team::kPlaceCount; ++slot) {
        const int unit = lineUp[slot];
        const auto hero = unit > 0 ? heroes.find(unit) : std::nullopt;
        if (unit == Heroes::kPlayer) {
            // The main character's fighter is taken from the player's own team, at the slot it
            // holds there, which can differ from its slot in this line-up.
            rival.team.places[slot] = own.places.at(heroes.slotOf(Heroes::kPlayer) - 1);
            rival.lineUp[slot] = unit;
            rival.champions.push("player");
        } else if (hero) {
            rival.heroes.push_back(*hero);
            rival.team.places[slot] = Fighter::ofHero(call.tables, *hero);
            rival.lineUp[slot] = hero->skinId;
            rival.champions.push(heroes.row(*hero));
        } else {
            rival.champions.push(0);
        }
    }
    // Counted after the loop, which collects only the heroes that are placed.
    rival.team.points = elementPoints(call.tables, rival.heroes);
    return rival;
}

Rival rivalOf(Call& call, int64_t id)
{
    if (isBot(id))
        return botRival(call.tables, call.now, id);
    Rival rival;
    // The line-up is read inside asPlayer too, so that it is the other player's and not the
    // caller's.
    call.asPlayer(id, [&] { rival = playerRival(call, Heroes(call).lineUp()); });
    return rival;
}

} // namespace vaq::server
