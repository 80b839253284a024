// Rows of the tables of role levels, VIP levels, quick-buy offers and rewards.
#pragma once

#include "base/Saturating.h"
#include "data/BaseData.h"

namespace vaq {

struct RoleLevelTemplate : BaseData {
    /// A row's id is this plus its level.
    static constexpr int kIdBase = 100000;
    /// A level from a reply may lie at the bound of an int.
    static constexpr int idOf(int level) { return satAdd(kIdBase, level); }

    int level = 0;
    int needExp = 0; ///< to rise from the level below
    int sp = 0; ///< the cap, as are the next two
    int ep = 0;
    int ap = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int speed = 0;
    int resistance = 0;
    double hitRate = 0;
    double critRate = 0;
    double evadeRate = 0;
    int unlockEquipHole = 0; ///< the equipment slot that opens at this level
    int weaponLvLimit = 0;
    int actionLvLimit = 0;
    int internalLvLimit = 0;
    int treasureLvLimit = 0;
    double meetBaseSp = 0;
    double meetBaseExp = 0;
    int meetDefReward = 0;
    int meetPropReward = 0;
    int meetCardReward = 0;

    void importData(const Value& row) override;
};

struct VipTemplate : BaseData {
    int vipLev = 0;
    int needCash = 0; ///< the gold recharged in all that reaches the level
    int limitChatHorn = 0;
    int limitSp = 0;
    int protectInc = 0;
    int jobFieldInc = 0;
    int roomNumInc = 0;
    int income = 0;
    double equipExpMult = 0;

    void importData(const Value& row) override;
};

struct ShopQuickTemplate : BaseData {
    int price = 0; ///< in gold
    int type = 0;
    int param = 0;

    void importData(const Value& row) override;
};

/// The client reads no column of the reward table.
struct RewardTemplate : BaseData {};

} // namespace vaq
