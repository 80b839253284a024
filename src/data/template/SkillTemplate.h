// Rows of the skill and buff tables.
#pragma once

#include "data/BaseData.h"

namespace vaq {

/// A skill at one level. The costs and rates are those of rising to the next.
struct SkillTemplate : BaseData {
    int level = 0;
    std::string effect;
    std::string icon;
    int type = 0; ///< kind bits
    std::string resources; ///< its first field names the battle animation
    std::string textResoutces; ///< names the caption of a full-screen skill
    int actionRes = 0; ///< 2: the caster closes in with a second move
    int range = 0; ///< 0: cast from the middle of the field
    int effectIndex = 0; ///< the caster's pose
    int isFullScreen = 0;
    std::string sound;
    std::string lvUpNeedSth; ///< a requirement text
    int lvUpNeedCoin = 0;
    double lvUpTime = 0; ///< milliseconds
    double lvUpSuccessRate = 0;
    int superPracticeNeed = 0;
    double superPracticeRateAdt = 0;
    double hpAdt = 0;
    double atkAdt = 0;
    double defAdt = 0;
    double hitRateAdt = 0;
    double evadeRateAdt = 0;
    double critRateAdt = 0;
    double speedAdt = 0;
    double resistanceAdt = 0;
    double atkRate = 0; ///< a share of the base attack
    double defRate = 0;
    double probability = 0;
    std::string param;
    int uniteId = 0;
    int isLastAction = 0;
    int equipLimit = 0;
    int targetSide = 0;
    int atkCount = 0;
    int damageType = 0;
    int canDefense = 0;
    bool isComingSoon = false;

    void importData(const Value& row) override;
    bool isActive() const { return type <= 1; }
    /// Whether its bonuses count towards the stats.
    bool isPassive() const { return (type & 2) != 0; }
};

struct BuffTemplate : BaseData {
    int level = 0;
    int target = 0;
    int timeCount = 0;
    int type = 0;
    std::string resource; ///< its picture; the caption's is this with "_txt"

    void importData(const Value& row) override;
};

} // namespace vaq
