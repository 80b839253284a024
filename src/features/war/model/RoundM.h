// One action of a wave, or a turn without one. Units are named by record index; -1 is nobody.
#pragma once

#include "display/Geometry.h"
#include "features/war/model/SkillModel.h"

namespace vaq {

struct RoundM : Object {
    static constexpr int kNobody = -1;

    int master = 0;
    int round = 0;
    int skillId = 0;
    Ref<SkillModel> skillM;
    /// The hit entries as received, the main target's first.
    Value targetObjList;
    std::vector<int> targetIdList;

    int couaed = 0; ///< 1: the next action is the main target's counter-attack
    double resume = 0; ///< HP that the caster regains
    int uniteIdx = kNobody; ///< the partner of a joint attack
    int cTarget = kNobody; ///< who takes the hits in the main target's place
    int cSource = kNobody; ///< whose substitute skill pulled that unit in
    bool isQkdly = false; ///< the skill is reflected

    // Only a step's last action has these.
    Value buffCost;
    Value buffs;
    // Turns without an action: with buff costs, or stunned.
    bool isBuffRound = false;
    bool isFaint = false;

    // A counter-attack, and where the unit that provoked it returns afterwards.
    int beforeCouaed = 0;
    std::optional<Point> hitJumpPoint;
    int hitIdx = kNobody; ///< a screen slot

    /// The entry is missing for a turn without an action.
    RoundM(const Value& entry, int caster, int number, int skill);

    int getHitUnitIndex() const { return targetIdList.empty() ? kNobody : targetIdList.front(); }
    void becomeCounterAttack();
};

} // namespace vaq
