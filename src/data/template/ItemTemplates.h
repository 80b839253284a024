// Rows of the prop, ki and equipment tables.
#pragma once

#include "data/BaseData.h"

namespace vaq {

struct PropTemplate : BaseData {
    /// The `type` of a rare book.
    static constexpr int kRareBook = 1;

    std::string icon;
    int type = 0;
    std::string param;
    int stackNum = 0;
    int useable = 0; ///< 1: the bag offers to use it
    int useMinLevel = 0;
    int sortId = 0;
    int sellCoin = 0; ///< -1: cannot be sold; 0: is thrown away
    double expireTime = 0;

    void importData(const Value& row) override;
};

/// A ki at one level.
struct KiTemplate : BaseData {
    int nextId = 0;
    double successRate = 0;
    std::string failReward;
    int fullRate = 0; ///< the experience needed for the next level
    int level = 0;
    int type = 0;
    int color = 0;
    int sellCoin = 0;
    int target = 0;
    std::string icon;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int speed = 0;
    double hitRate = 0;
    double critRate = 0;
    double evadeRate = 0;
    double costCoin = 0;
    int quality = 0;
    double superStrengThenRateAdt = 0; ///< the chance that paying gold adds
    int superStrengThenNeed = 0; ///< that gold
    int provideRate = 0; ///< the experience it gives as food
    int failToId = 0;

    void importData(const Value& row) override;
    /// Its bonuses as text, two to a line.
    std::string getAdditional() const;
};

/// A piece of equipment at one refining level.
struct EquipmentTemplate : BaseData {
    // The values of `type`.
    static constexpr int kWeapon = 1;
    static constexpr int kAction = 2;
    static constexpr int kInternal = 3;
    static constexpr int kTreasure = 4;

    int baseId = 0;
    int nextId = 0; ///< 0 at the highest level
    int level = 0;
    std::string resources; ///< the icon's name
    int type = 0;
    int quality = 0;
    double lvUpRate = 0;
    int lvUpNeedCoin = 0;
    int lvUpNeedExp = 0;
    int provideExp = 0; ///< the experience it gives as material
    double superLvUpRateAdt = 0; ///< the chance that paying gold adds
    int superLvUpNeed = 0; ///< that gold
    int fiveElem = 0;
    int sellCoin = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int speed = 0;
    double resistance = 0;
    double hitRate = 0;
    double critRate = 0;
    double evadeRate = 0;
    std::string skillId; ///< "id,level", or empty
    std::string nextComment;
    std::string comment2;

    void importData(const Value& row) override;
};

} // namespace vaq
