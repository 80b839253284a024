// The rules of a fight: turns by speed, skills, reactions and buffs, written down as the record's `detail`.
// What each skill and buff does is in the tables `skill` and `fightbuff`. Features use Fight.h, not this.
#pragma once

#include "server/fight/Team.h"

namespace vaq::server {

struct Unit : Fighter {
    struct Buff {
        Value row;
        int turns = 0;
        int hpChange = 0; ///< lost at the end of each turn; negative for a gain
    };

    int idx = 0;
    bool isA = false;
    int hp = 0;
    int damageTaken = 0;
    std::map<int, Buff> buffs = {};

    bool isAlive() const { return hp > 0; }
    bool hasBuff(std::string_view kind) const;
    /// The summed values of its buffs of that kind.
    double buffed(std::string_view kind) const;
    /// Answers the change made, since a gain stops at full health.
    int lose(int amount);
};

class Melee {
public:
    Melee(const Tables& tables, Chance& chance, std::vector<Unit> units);

    /// Fights to the end.
    Value play();

    const std::vector<Unit>& units() const { return units_; }
    bool isAWin() const { return stands(true) && !stands(false); }
    int rounds() const { return rounds_; }
    int criticalsOfA() const { return criticalsOfA_; }

private:
    using Group = std::vector<Unit*>;

    /// A skill entry, and the unit that may answer it.
    struct Action {
        Value entry;
        Unit* provoked = nullptr;
    };

    bool stands(bool isA) const;
    bool isDecided() const { return !stands(true) || !stands(false); }
    Group living(bool isA, const Unit* except = nullptr);
    bool happens(double probability) { return chance_.next() < probability; }
    /// The row of a skill of that kind which the unit uses this time; missing when it uses none.
    Value trySkill(const Unit& unit, std::string_view kind);

    Value castOpenings();
    void takeTurn(Unit& unit);
    Value chooseSkill(Unit& unit);
    Group chooseFoes(const Unit& unit, int count);
    Unit* choosePartner(const Unit& unit, const Value& skill);
    Action heal(Unit& unit, const Value& skill);
    Action attack(Unit& unit, const Value& skill);
    /// Who takes a blow aimed at `target`; says why in the hit entry.
    Unit& divert(Unit& attacker, Unit& target, Value& hit);
    void strike(const Unit& attacker, Unit& victim, const Value& skill, Value& hit);
    Value putBuff(const Unit& caster, Unit& target, const Value& skill);
    Value endTurn(Unit& unit);
    void addStep(const Unit& unit, const Value& skill, const Value& entry, const Value& costs);

    const Tables& tables_;
    Chance& chance_;
    std::vector<Unit> units_;
    Value steps_ = Value::array();
    int rounds_ = 0;
    int criticalsOfA_ = 0;
};

} // namespace vaq::server
