// A row of the monster table.
#pragma once

#include "data/BaseData.h"

namespace vaq {

struct HeroData;

struct MonsterTemplate : BaseData {
    int level = 0;
    std::string resources; ///< the picture's name without ".png"
    int atk = 0;
    int def = 0;
    int speed = 0;
    double resistance = 0;
    double hitRate = 0;
    double critRate = 0;
    double evadeRate = 0;
    int fiveElem = 0;
    int defaultSkill = 0;
    std::string skills; ///< entries of id and level
    int quality = 0;

    void importData(const Value& row) override;
    /// The monster as a unit of a line-up list; its `type` stays unset.
    Ref<HeroData> getHeroData() const;
};

} // namespace vaq
