// One fight as the client holds it: the units, actions and outcome of the current wave, and the waves so far.
// Every battle starts like this:
//
//   const auto fight = Global::viewManager->fighViewData();
//   fight->fightData = make<WarData>();
//   fight->fightData->initWarData(record, WarData::kArena);
//   fight->overView = Screen::WarResult; // and `callback` or `backView`
//   Global::viewManager->addPopUp(Screen::WarScene, fight);
//
// The result pop-up is then shown with the WarData (`data.record<WarData>()`), and ends the fight with `endFight`.
#pragma once

#include "features/war/model/HeroModel.h"
#include "features/war/model/RoundM.h"

#include <array>
#include <deque>

namespace vaq {

class WarData : public Object {
public:
    // Values of `warType`.
    static constexpr int kPlain = 0; ///< the dice board, robbing, the prologue and every replay
    static constexpr int kArena = 1;
    static constexpr int kCampaign = 2;
    static constexpr int kTournament = HeroModel::kTournamentLog;

    // Codes of `callFun_clearWar`.
    static constexpr int kLeave = 0;
    static constexpr int kReplay = 1;
    static constexpr int kLeaveQuietly = -1; ///< without the starter's callback and back screen

    // Records in the reply to adv_startTask.
    static constexpr int kFightReport = 777;
    static constexpr int kNotEnoughStamina = 717;

    static constexpr const char* kBossMusic = "fight_boss.mp3";

    /// The record of the current wave, and those of all waves so far.
    Value dataW;
    std::vector<Value> dataWList;
    int warType = kPlain;
    /// The campaign task, set after initWarData; it enables talks, later waves and the fast fight.
    int taskTemplate = 0;
    int CurrWarCount = 0;

    /// Every unit of the record by record index, and those on the field by screen slot.
    RecordTable<HeroModel> UnitModelListAll;
    RecordTable<HeroModel> UnitModelList;
    std::vector<Ref<HeroModel>> nextWarList;
    /// The actions still to play.
    std::deque<Ref<RoundM>> RoundList;
    RecordTable<SkillModel> needSkillModelList;
    Hashtable<int, Value> endHpList;

    std::string scenes;
    std::string sound;
    int isOver = 0;
    int canskip = 0;
    // The parts of the score.
    std::string dead;
    std::string hp;
    std::string other;
    std::string outDmg;
    std::string round;

    bool isRepeat = false;
    std::deque<Value> repeatDataList;
    /// Set by the scene, or by the starter of a fast fight, before the result pop-up opens.
    std::function<void(int code)> callFun_clearWar;

    /// Reads one wave. A null record changes nothing.
    void initWarData(const Value& record, int type = kPlain);
    /// Reads the next wave from a reply to adv_startTask. When there is none it answers false, with what to tell the
    /// player in `problem`: the text of `refusalKey` for a refusal, else the reply itself.
    bool readNextWave(const std::string& reply, const char* refusalKey, std::string& problem);

    /// Whether the viewer's side won the current wave.
    bool isWin() const;
    bool isNextWar() const { return !nextWarList.empty() && isOver == 0 && taskTemplate > 0; }
    const std::vector<Ref<HeroModel>>& getNextWarHeroModel() const { return nextWarList; }
    /// The units on slots 0 to 3; null for an empty slot.
    std::array<Ref<HeroModel>, 4> getHeroDataList_A() const;
    Ref<HeroModel> getUnitM_index(int idx) const { return UnitModelListAll.at(idx); }
    /// 0 for a unit that the end lists leave out.
    int getEndHp(int idx) const { return endHpList.at(idx)["nowHp"].toInt(); }

    /// Reads the first wave again.
    void repeatWar();
    /// Reads the next wave of a replay; false when there is none.
    bool isRepeatNextWar();

    /// The fast fight: fetches the remaining waves without playing them, then calls back. After a message box for a
    /// wave that cannot be had, or a reply whose wave is not the next, it does not call back.
    void EllipsisWar(bool on, const Callback& callback, int count = 0);
    bool isEllipsisWar() const { return _ellipsisWar; }

    /// For the result pop-ups: calls `callFun_clearWar`, if it is set, and forgets it.
    void endFight(int code = kLeave);
    void clear();

    /// Both ends included.
    static int Random(int min, int max);

private:
    void readUnits(const Value& head);
    void readActions(const Value& detail);
    void needSkill(int skillId);

    bool _ellipsisWar = false;
};

} // namespace vaq
