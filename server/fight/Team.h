// Who fights: plain values, made from a player, from a bot's heroes or from rows of the table `monster`.
#pragma once

#include "server/Call.h"
#include "server/model/Stats.h"

#include <optional>

namespace vaq::server {

struct Fighter {
    /// What the client needs to show it.
    Value showInfo;
    Stats stats;
    int fiveElem = 0;
    int plainSkill = 0;
    std::map<int, int> skills; ///< id to level
    int skinId = 0; ///< a hero's form chain, by which a joint attack may name its partner
    int wounds = 0; ///< HP lost before the fight

    static Fighter ofHero(const Tables& tables, const Hero& hero);
    /// A main character; `avatar` is a picture's file name.
    static Fighter ofRole(const std::string& name, const std::string& avatar, int level, const RoleBuild& build);
    /// Refuses an id that the table lacks.
    static Fighter ofMonster(const Tables& tables, int monsterId);
};

struct Team {
    static constexpr int kPlaceCount = 4;
    /// As side A's id: whoever watches the record. A record that another player will watch needs the real id.
    static constexpr int64_t kViewer = -1;

    int64_t id = kViewer;
    /// Top to bottom.
    std::array<std::optional<Fighter>, kPlaceCount> places;
    ElementPoints points{};

    /// The line-up of the call's player, with its id. For another player, call it inside `call.asPlayer`.
    static Team ofPlayer(Call& call);
    /// A bot: its main character and up to three heroes.
    static Team ofBot(const Tables& tables, int64_t id, Fighter role, const std::vector<Hero>& heroes);
    /// Up to four monster ids joined by commas.
    static Team ofMonsters(const Tables& tables, const std::string& ids);

    /// Takes the first free place; answers false when there is none.
    bool add(Fighter fighter);
    /// One rough figure, for ranking teams.
    int might() const;
};

} // namespace vaq::server
