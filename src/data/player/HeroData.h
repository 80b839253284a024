// A hero as the server last sent it; also the player's own unit, or a monster, in a line-up.
#pragma once

#include "data/ItemKind.h"
#include "data/player/BaseProperty.h"
#include "data/template/ChampionTemplate.h"

namespace vaq {

struct MonsterTemplate;

/// Hero state codes. A job's, campaign task's or skill's id is a state too: busy with that.
struct Const {
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_POS1 = 1;
    static constexpr int STATE_POS2 = 2;
    static constexpr int STATE_POS3 = 3;
    static constexpr int STATE_POS4 = 4;
    static constexpr int STATE_PRACTICE = 5;
    static constexpr int STATE_WORK = 102;
    static constexpr int STATE_DEPLOY = 103;
    /// The jobs' ids follow it: 1000001 to 1000003.
    static constexpr int kJobIdBase = 1000000;
};

struct HeroData : BaseData {
    static constexpr const char* TYPE_CHAMPION = "champion";
    static constexpr const char* TYPE_PLAYER = "player";
    static constexpr const char* TYPE_MONSTER = "monster";

    int championId = 0;
    int skinId = 0;
    int activeInSkin = 0; ///< not 0 for the form that the player uses of its chain
    int level = 0;
    int exp = 0;
    int stairLevel = 0;
    std::string skills; ///< entries of id and level
    std::string ki; ///< one entry a hole: the ki's own id and its table id (0 for none)
    /// A list of [job, level, exp], or an object from job to {lev, exp}.
    Value jobinfo;
    int state = 0;
    std::string type;
    int warSpaceIndex = 0;
    bool isFightNeed = false; ///< a story line-up requires it
    int exchangeCardNum = 0; ///< cards received in place of a hero already owned
    bool isMyChampion = true;

    /// The milliseconds left of the state; runs down by itself to 0.
    double stateEndTime() const;
    void setStateEndTime(double remaining);

    /// Takes a hero row as a list or as an object; `stateParam` "player" makes it the player's own unit.
    void importData(const Value& row) override;
    /// Takes from another record what a hero row would give.
    void importData(const HeroData& other);
    void importDataByPlayer();
    void importDataByMonster(const MonsterTemplate& monster);
    void importDataByOtherPlayer(int playerId, const std::string& playerName);

    bool isPlayer() const { return type == TYPE_PLAYER; }
    bool isHero() const { return type == TYPE_CHAMPION; }
    bool isMonster() const { return type == TYPE_MONSTER; }

    /// Free or in the line-up.
    bool isNormal() const { return state < Const::STATE_PRACTICE; }
    bool isPracticing() const { return state == Const::STATE_PRACTICE; }
    bool isWorking() const { return state == Const::STATE_WORK || state / Const::kJobIdBase == 1; }
    bool isDeploy() const { return state == Const::STATE_DEPLOY || ItemKind::of(state) == ItemKind::kTask; }
    bool isPracticSkill() const { return ItemKind::of(state) == ItemKind::kSkill; }
    std::string getStatusMsg() const;
    /// Frees the hero when no time is left.
    void checkState();

    /// The row of its level, else its last row; null for a hero that the table lacks.
    Ref<ChampionTemplate> getTemplate() const;
    int quality() const;
    int sortId() const;
    bool checkExpFull() const;
    bool checkLevelMax() const;

    std::string getKiIds() const;
    /// Skill id to the skill at the hero's level of it; skills without a row are left out.
    RecordTable<SkillTemplate> getSkillDatas() const;
    int getSkillLevel(int skillId) const;
    void resetSkillLevel(int skillId, int skillLevel);

    // The three bonuses; all 0 without a template.
    BaseProperty getKiAdd() const;
    BaseProperty getSkillAdd(const Ref<ChampionTemplate>& heroTemplate) const;
    BaseProperty getStairAdd() const;

private:
    void becomeUnit(int unitId, const char* unitType);

    double stateEnd_ = 0;
};

} // namespace vaq
