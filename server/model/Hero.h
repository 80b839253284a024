// One hero, of a player or of a bot: a plain value that needs only the tables.
#pragma once

#include "server/Tables.h"

#include <array>

namespace vaq::server {

struct Hero {
    /// Values of `state`. A job's or a campaign task's id is a state too: busy with that.
    static constexpr int kFree = 0;
    static constexpr int kPractising = 5;
    static constexpr int kHoleCount = 8;

    struct Hole {
        int64_t tid = 0;
        int kiId = 0;
    };
    struct Job {
        int level = 1;
        int exp = 0;
    };

    int id = 0; ///< the present form
    int skinId = 0; ///< the form chain, which never changes
    int level = 1;
    int exp = 0;
    int stair = 0;
    /// Never a line-up slot: the line-up is kept apart, so that a hero gets its place back after being busy.
    int state = kFree;
    int64_t stateEnd = 0; ///< milliseconds since the epoch
    std::map<int, int> skills = {}; ///< id to level
    std::map<int, Job> jobs = {}; ///< by job id
    /// For an owned hero a copy of what KiBag holds; saving the hero does not write it.
    std::array<Hole, kHoleCount> ki = {};

    /// A hero as it is recruited, or at a level and stair. Refuses an id that the table lacks.
    static Hero make(const Tables& tables, int id, int level = 1, int stair = 0);

    bool isBusy() const { return state != kFree; }
    /// Its row of the table `champion`; the next level's is missing at the top.
    const Value& tableRow(const Tables& tables) const;
    const Value& nextLevelRow(const Tables& tables) const;
    /// Its row of the table `champion_stair`: the bonus, and the costs of rising.
    const Value& stairRow(const Tables& tables) const;
    bool isAtTopStair(const Tables& tables) const;
    bool isHoleOpen(const Tables& tables, int hole) const;
    /// The hero level at which it may learn the skill; -1 when the skill is none of its own.
    int unlockLevel(const Tables& tables, int skillId) const;

    /// Stops at what the next level needs.
    void addExp(const Tables& tables, int amount);
    /// Raises the stair, and takes the next form when that is due.
    void raiseStair(const Tables& tables);

    /// The `ki` text of its record: one entry for each open hole.
    std::string kiText(const Tables& tables) const;
    /// The hero as the client reads it; `slot` is 1 to 4 in a line-up.
    Value row(const Tables& tables, int64_t now, int slot = 0) const;
};

} // namespace vaq::server
