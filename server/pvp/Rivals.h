// Whom a player fights in the arena, the tournament and over rare books: the fixed cast of bots (table `bot`) or
// another player of the zone. A rival is a plain value: its line-up ready to fight and as the client shows it.
#pragma once

#include "server/fight/Team.h"
#include "server/model/Heroes.h"

namespace vaq::server {

struct Rival {
    int64_t id = 0;
    std::string name;
    std::string avatar;
    int level = 1;
    int fiveElem = 0;
    int quality = 1;
    Team team;
    /// By slot: 0 for none, "player" for the main character, else the hero's row.
    Value champions = Value::array();
    Heroes::LineUp lineUp{};
    std::vector<Hero> heroes;

    /// metalPoint, woodPoint ... of the line-up.
    Value teamData() const;
    /// What the arena's and the tournament's lists show of it.
    Value entry() const;
};

/// Bots have small ids; players' ids start far above them.
bool isBot(int64_t id);
/// In the order of the table, strongest first.
std::vector<int64_t> botIds(const Tables& tables);
/// Refuses an id that the table lacks.
Rival botRival(const Tables& tables, int64_t now, int64_t id);
/// The call's player (or another, inside `call.asPlayer`) with that line-up. A slot of a hero who is gone is empty.
Rival playerRival(Call& call, const Heroes::LineUp& lineUp);
/// Either kind, with its campaign line-up for a player.
Rival rivalOf(Call& call, int64_t id);

} // namespace vaq::server
