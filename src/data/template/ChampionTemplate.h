// Rows of the hero tables: a hero at one level, a stair, a practice room.
#pragma once

#include "data/BaseData.h"
#include "data/template/SkillTemplate.h"
#include "display/Geometry.h"

namespace vaq {

struct ChampionTemplate : BaseData {
    int level = 0;
    int skinId = 0; ///< the form chain, named by its first hero
    int nextSkinId = 0; ///< the next form's hero id, or 0
    int nextNeedStair = 0; ///< the stair at which the form changes
    int needExp = 0; ///< to reach this level, as are the time and the coins
    double needTime = 0; ///< milliseconds
    int needCoin = 0;
    std::string resources; ///< the picture's name without ".png"
    int hp = 0;
    int atk = 0;
    int def = 0;
    int speed = 0;
    double resistance = 0;
    double hitRate = 0;
    double critRate = 0;
    double evadeRate = 0;
    int defaultSkill = 0;
    std::string skills; ///< entries of id, unlock level and skill level
    std::string ki; ///< one entry a hole; the second field is its opening level
    int fiveElem = 0;
    int quality = 0;
    std::string tips;
    std::string title;
    int soulPropId = 0; ///< not 0 for a hero gained by soul stones
    int soulPropNum = 0;
    int sortId = 0;

    void importData(const Value& row) override;

    /// Skill id to the skill at its first level; skills without a row are left out.
    RecordTable<SkillTemplate> getSkillDatas() const;
    RecordTable<SkillTemplate> getSkillInitDatas() const { return getSkillDatas(); }
    /// Unlock level to skill id.
    Hashtable<int, int> unlockSkillLevel() const;
    /// Skill id to unlock level.
    Hashtable<int, int> getSkillIdLevelObject() const;
    /// 0 for a skill that is not listed.
    int getUnlockLevel(int skillId) const { return getSkillIdLevelObject().at(skillId); }
    /// Opening level to hole; ask `containsKey` first, since 0 is a hole.
    Hashtable<int, int> unlockKiLevel() const;
    /// 0 for a hole that is not listed.
    int getUnlockKiLevel(int hole) const;
    Color getQualityColor() const;
};

/// A stair of the heroes of one element. The costs are those of rising from it.
struct StairTemplate : BaseData {
    int stairLevel = 0;
    int fiveElem = 0;
    int lvUpNeedCard = 0;
    std::string lvUpNeedSth; ///< a requirement text
    double hpRate = 0; ///< multiplies the base value, as do the next two
    double atkRate = 0;
    double defRate = 0;
    double speed = 0; ///< is added

    void importData(const Value& row) override;
};

struct ChampionRoomTemplate : BaseData {
    int level = 0;
    int needCash = 0;
    int roomNum = 0;

    void importData(const Value& row) override;
};

} // namespace vaq
