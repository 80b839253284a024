// A fight of several waves, one request each. The player's wounds are kept between them, where supplies can mend them.
// A player has one such fight at a time; a login forgets it.
//
//   Waves waves(call, taskId);
//   if (!waves.isUnderWay())
//       ... take the stamina ...
//   Fight result = waves.fightNext(Team::ofPlayer(call), task["killNpc"].toText(), {Scenery::kBamboo});
//   if (result.isOver)
//       ... grant the reward, result.setIncome(text) ...
//   return record(777, {{"fightreport", result.record}});
#pragma once

#include "server/fight/Fight.h"

namespace vaq::server {

class Waves {
public:
    /// `key` tells this fight from others: a task's id.
    Waves(Call& call, int key);

    /// Whether a wave of this fight has been won and the next is due.
    bool isUnderWay() const;
    /// Fights the wave that is due, or the first. `foes` are monster ids joined by ",", and waves of them by ";".
    Fight fightNext(Team team, const std::string& foes, FightSetting setting = {});

    /// Forgets the fight that is under way, whichever it is.
    static void abandon(Call& call);
    /// The health at a place of the player's side between two waves; `max` is 0 when there is no such unit.
    static Fight::Health health(Call& call, int place);
    static void setHealth(Call& call, int place, int hp);

private:
    Call& call_;
    int key_;
};

} // namespace vaq::server
