/*
 * Turns the record of a fight into what a scene plays: units by screen slot, a queue of actions,
 * the skills they need and the score. Each wave goes through initWarData, whether it comes from a
 * starter, from a server reply or from the records kept for a replay. Units are read before
 * actions, since reading them sets the ids that screen slots depend on. Those ids are static
 * members of HeroModel, so reading one fight replaces them for any other.
 */
#include "features/war/WarData.h"

#include "base/Text.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "features/war/model/BuffBeforeWar.h"
#include "features/war/model/WarModel.h"
#include "features/war/result/WinView.h"
#include "platform/Files.h"
#include "platform/Random.h"

#include <algorithm>
#include <cstdint>

namespace vaq {
namespace {
constexpr const char* kDefaultScene = "22";
constexpr const char* kDefaultMusic = "fight_1.mp3";
constexpr int kViewer = -1;
constexpr int kMostFetches = 11;

// "7.png" gives "7"; an empty name, or one that is not a bare file name, gives kDefaultScene.
std::string sceneOf(const Value& head)
{
    const std::string name = replaceFirst(head["scenes"].toText(), ".png", "");
    return !name.empty() && isBareFileName(name) ? name : kDefaultScene;
}
} // namespace

void WarData::initWarData(const Value& record, int type)
{
    if (!isRepeat)
        WinView::clear();
    if (record.isNull())
        return;
    dataW = record;
    warType = HeroModel::WarType = type;
    const Value& head = dataW["head"];
    scenes = sceneOf(head);
    sound = head["sound"].toText() == kBossMusic ? kBossMusic : kDefaultMusic;
    canskip = isRepeat ? 1 : dataW["canskip"].toInt();
    isOver = dataW["isover"].toInt();
    // Held within the integers first: a wave number from the far ends must not overflow here, nor the next wave's
    // count when the units are read.
    constexpr int64_t kLowest = int64_t{INT32_MIN} + 1;
    constexpr int64_t kHighest = INT32_MAX;
    // Records count waves from 1, CurrWarCount from 0. The highest wave number held gives
    // INT32_MAX - 1, so CurrWarCount + 1 still fits; the lowest gives INT32_MIN.
    CurrWarCount = static_cast<int>(std::clamp(head["wavNum"].toInt64(), kLowest, kHighest) - 1);
    // The first wave starts the list anew and later ones add to it, which leaves a full set for a
    // replay.
    if (CurrWarCount == 0)
        dataWList.clear();
    dataWList.push_back(dataW);

    readUnits(head);
    readActions(dataW["detail"]);
    const Value& score = dataW["score"];
    dead = score["dead"].toText();
    hp = score["hp"].toText();
    other = score["other"].toText();
    outDmg = score["outDmg"].toText();
    round = score["round"].toText();
}

void WarData::readUnits(const Value& head)
{
    UnitModelListAll.clear();
    UnitModelList.clear();
    nextWarList.clear();
    endHpList.clear();
    HeroModel::UnitArr.clear();

    // The screen slots depend on these.
    const int64_t sideA = head["aId"][0].toInt64();
    HeroModel::PlayID = Global::playerID;
    HeroModel::AID = sideA == kViewer ? Global::playerID : sideA;
    HeroModel::BID = head["bId"][0].toInt64();

    for (const bool isA : {true, false}) {
        for (const Value& entry : head[isA ? "aSide" : "bSide"].items()) {
            if (entry.isObject() && entry["idx"].toInt() >= 0)
                UnitModelListAll.put(entry["idx"].toInt(), make<HeroModel>(entry, isA));
        }
        for (const Value& entry : head[isA ? "aOver" : "bOver"].items()) {
            if (entry.isObject())
                endHpList.put(entry["idx"].toInt(), entry);
        }
    }
    for (const Ref<HeroModel>& unit : UnitModelListAll.values()) {
        // Units on the left stay on from wave to wave. In wave 1 a left unit of warCount 0 is on
        // the field and a right one is not, while a unit of warCount 2 goes to nextWarList.
        if (unit->warCount == CurrWarCount || (CurrWarCount > 0 && WarModel::isLeft(unit->mapWzIndex)))
            UnitModelList.put(unit->mapWzIndex, unit);
        if (unit->warCount == CurrWarCount + 1)
            nextWarList.push_back(unit);
    }
}

void WarData::readActions(const Value& detail)
{
    RoundList.clear();
    needSkillModelList.clear();
    BuffBeforeWar::initData(detail["openning"]);

    // Carried across steps, because a counter-attack may be the first action of the next step. The
    // flag has to be used for the current action before it is set from it.
    bool isCountered = false;
    // The steps stand either under "steps" or directly in `detail`.
    for (const Value& step : (detail.has("steps") ? detail["steps"] : detail).items()) {
        const int master = step["master"].toInt();
        const int number = step["round"].toInt();
        for (const auto& [skillId, entry] : step["skills"].fields()) {
            const auto action = make<RoundM>(entry, master, number, toInt(skillId));
            if (isCountered)
                action->becomeCounterAttack();
            isCountered = action->couaed == 1;
            RoundList.push_back(action);
            needSkill(action->skillId);
            if (action->isQkdly)
                needSkill(SkillModel::kReflectId);
            if (action->cTarget >= 0)
                needSkill(SkillModel::kSubstituteId);
        }
        // A step without skills still gets a turn, to carry its costs and buffs: with costs it is
        // a buff round, without them a faint.
        if (step["skills"].fields().empty()) {
            const auto turn = make<RoundM>(Value(), master, number, 0);
            turn->isFaint = step["buffCost"].items().empty();
            turn->isBuffRound = !turn->isFaint;
            RoundList.push_back(turn);
        }
        // Given to the last action alone, so a step with two skills pays its costs once, at its
        // end.
        RoundList.back()->buffCost = step["buffCost"];
        RoundList.back()->buffs = step["buffs"];
    }
    for (const int skillId : BuffBeforeWar::needSkillIdArr)
        needSkill(skillId);
}

void WarData::needSkill(int skillId)
{
    if (!needSkillModelList.containsKey(skillId))
        needSkillModelList.put(skillId, SkillModel::of(skillId));
}

bool WarData::readNextWave(const std::string& reply, const char* refusalKey, std::string& problem)
{
    const MsgTable records = Parser::parseMsg(reply);
    const Value& report = records.at(kFightReport)["fightreport"];
    if (!report.isObject()) {
        problem = records.containsKey(kNotEnoughStamina) ? getLang(refusalKey) : reply;
        return false;
    }
    // The type is passed on, since the default would turn the fight into a plain one.
    initWarData(report, warType);
    return true;
}

// The last entry of isAWin decides. A viewer who is not side A wins when A does not, and a missing
// outcome counts as A's loss.
bool WarData::isWin() const
{
    const Value::Items& outcomes = dataW["result"]["isAWin"].items();
    const bool isAWin = !outcomes.empty() && outcomes.back().toInt() == 1;
    return isAWin == (HeroModel::AID == Global::playerID);
}

std::array<Ref<HeroModel>, 4> WarData::getHeroDataList_A() const
{
    return {UnitModelList.at(0), UnitModelList.at(1), UnitModelList.at(2), UnitModelList.at(3)};
}

void WarData::repeatWar()
{
    isRepeat = true;
    // Moved aside because initWarData fills dataWList again as the waves are replayed, so a replay
    // can itself be repeated.
    repeatDataList.assign(dataWList.begin(), dataWList.end());
    dataWList.clear();
    isRepeatNextWar();
}

bool WarData::isRepeatNextWar()
{
    if (repeatDataList.empty())
        return false;
    initWarData(repeatDataList.front());
    // Popped only after reading, as initWarData works on a reference into the queue.
    repeatDataList.pop_front();
    return true;
}

// Each reply calls this again with a higher count, until no wave is left or kMostFetches is
// reached.
void WarData::EllipsisWar(bool on, const Callback& callback, int count)
{
    _ellipsisWar = on;
    if (!on || !isNextWar()) {
        call(callback);
        return;
    }
    if (count >= kMostFetches) {
        Global::viewManager->alert(getLang("war.tooManyWaves"));
        return;
    }
    // `wave` keeps the number from before the reply, because readNextWave overwrites CurrWarCount.
    const auto onWave = [this, callback, count, wave = CurrWarCount](const std::string& reply) {
        std::string problem;
        if (!readNextWave(reply, "functions.war.views.WarData_0", problem))
            Global::viewManager->alert(problem);
        else if (CurrWarCount != wave + 1) // else fetched again at once, for as long as the server says it
            Global::viewManager->alert(reply);
        else
            EllipsisWar(true, callback, count + 1);
    };
    Service::Instance().adv_startTask(then(onWave), taskTemplate);
}

void WarData::endFight(int code)
{
    // The callback may drop the last other reference to this fight.
    const Ref<WarData> held(this);
    call(std::exchange(callFun_clearWar, {}), code);
}

// Reading empty values resets the lists just as a new wave would. warType, taskTemplate and
// isRepeat keep their values.
void WarData::clear()
{
    dataW = {};
    dataWList.clear();
    repeatDataList.clear();
    readUnits({});
    readActions({});
    callFun_clearWar = nullptr;
}

int WarData::Random(int min, int max)
{
    return chance().between(min, max);
}

} // namespace vaq
