// The eight stats of heroes, roles and monsters, summed exactly as the client's screens sum them,
// and the points that a player's heroes give to each element.
#pragma once

#include "server/model/Hero.h"

namespace vaq::server {

struct Stats {
    int hp = 0;
    int atk = 0;
    int def = 0;
    int speed = 0;
    double hitRate = 0;
    double critRate = 0;
    double evadeRate = 0;
    double resistance = 0;

    /// One rough figure, for ranking units.
    int might() const { return hp / 5 + 2 * atk + 2 * def + speed; }
};

/// The columns of a row of `monster`, `rolelevel`, `champion`, `ki` or `equipment`.
Stats statsOfRow(const Value& row);
/// With its ki, passive skills and stair.
Stats statsOf(const Tables& tables, const Hero& hero);

/// A main character, of a player or of a bot.
struct RoleBuild {
    Stats stats;
    int fiveElem = 0; ///< that of its internal, as is the quality
    int quality = 1;
    std::map<int, int> skills; ///< id to level: what the equipment grants

    RoleBuild(const Tables& tables, int level, const std::vector<int>& wornIds);
};

/// What a hero adds to its element.
struct HeroScore {
    int ki = 0;
    int level = 0;
    int skill = 0;
    int stair = 0;

    HeroScore(const Tables& tables, const Hero& hero);
    int total() const { return ki + level + skill + stair; }
};

/// The summed scores by element: metal, wood, water, fire, earth.
using ElementPoints = std::array<int, 5>;
/// Their names in records.
constexpr std::array<const char*, 5> kElementFields{"metalPoint", "woodPoint", "waterPoint", "firePoint", "earthPoint"};

ElementPoints elementPoints(const Tables& tables, const std::vector<Hero>& heroes);

} // namespace vaq::server
