// What a player has done, counted by name: for achievements, events and daily limits.
// The model reports the deeds named here; a feature reports its own under names of its choice.
#pragma once

#include "server/Call.h"
#include "server/model/Hook.h"

namespace vaq::server {

struct Deed {
    static constexpr const char* kLoginDay = "loginDay"; ///< the first login of a day
    static constexpr const char* kSpentCoin = "spentCoin";
    static constexpr const char* kSpentCash = "spentCash";
    static constexpr const char* kSpentStamina = "spentStamina";
    static constexpr const char* kRecharged = "recharged"; ///< in gold
    static constexpr const char* kRoleLevelUp = "roleLevelUp";
    static constexpr const char* kHeroGained = "heroGained"; ///< the subject is the hero's id, as in the next two
    static constexpr const char* kHeroLevelUp = "heroLevelUp";
    static constexpr const char* kStairUp = "stairUp";

    std::string name;
    int64_t amount = 1;
    int subject = 0;
};

using OnDeed = Hook<Deed, const Deed&>;

void did(Call& call, const Deed& deed);
/// The amounts reported under that name, ever and today.
int64_t deedTotal(Call& call, const std::string& name);
int64_t deedsToday(Call& call, const std::string& name);

} // namespace vaq::server
