// Fights one wave and writes its battle record. Every battle mode uses this; for several waves see Waves.h.
//
//   Fight result = fight(call.tables, call.chance, Team::ofPlayer(call), Team::ofMonsters(call.tables, "700101"));
//   if (result.isAWin)
//       result.setIncome("coin#200;exp#10"); // only what the result pop-up shows: grant() it yourself
//   return result.record;
#pragma once

#include "server/fight/Team.h"

namespace vaq::server {

/// The pack's backgrounds.
struct Scenery {
    static constexpr const char* kPeak = "22";
    static constexpr const char* kBamboo = "bamboo";
    static constexpr const char* kRiver = "river";
    static constexpr const char* kDesert = "desert";
    static constexpr const char* kSnow = "snow";
    static constexpr const char* kNight = "night";
    static constexpr const char* kArena = "arena";
};

struct FightSetting {
    std::string scenery = Scenery::kPeak;
    bool hasBossMusic = false;
    // Set by Waves.
    int wave = 0;
    std::optional<Team> nextWave = {};
};

struct Fight {
    struct Health {
        int now = 0;
        int max = 0; ///< 0 for an empty place
    };

    /// An object: a feature may set fields of its own on it, or in its "result".
    Value record;
    bool isAWin = false;
    /// False when side A has won and another wave waits.
    bool isOver = true;
    /// Side A's score, and the stars (1 to 4) that the result pop-up lights for it on a win.
    int score = 0;
    int stars() const;
    /// Of side A, at the end.
    std::array<Health, Team::kPlaceCount> health;

    /// The reward text for the result pop-up of the campaign and the dice board.
    void setIncome(const std::string& rewardText) { record.set("income", rewardText); }
    /// The reward for the arena's result pop-up, which shows nothing without one: set it on a loss too.
    void setArenaReward(const std::string& rewardText, int a = 0, int b = 0);
};

/// The same dice give the same fight.
Fight fight(const Tables& tables, Chance& chance, const Team& a, const Team& b, const FightSetting& setting = {});

} // namespace vaq::server
