/*
 * Fills a hero record from server rows, another record, a monster or a player, and derives status,
 * skills and stat bonuses from it. Server rows go through importData(), while units that are no
 * heroes are first wiped by becomeUnit() and then given their own values. Skills and ki stay in
 * their encoded text and are decoded on each query. The end of a state is kept as a point in time,
 * so the time left needs no ticking.
 */
#include "data/player/HeroData.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "data/Entries.h"
#include "data/KiManager.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerProp.h"
#include "data/manager/ManagerSkill.h"
#include "data/player/Player.h"
#include "data/template/MonsterTemplate.h"
#include "platform/Clock.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq {
namespace {

constexpr int kOtherPlayerLevel = 10;

// Follows the shape of the hero row: a list row gets lists such as [1000001, 1, 0], an object row
// gets objects keyed by job id.
Value defaultJobInfo(bool asList)
{
    Value jobs;
    for (const char* job : {"1000001", "1000002", "1000003"}) {
        if (asList)
            jobs.push(Value::array({job, 1, 0}));
        else
            jobs.set(job, Value::object({{"lev", 0}, {"exp", 0}}));
    }
    return jobs;
}

} // namespace

double HeroData::stateEndTime() const
{
    return std::max(0.0, stateEnd_ - static_cast<double>(Clock::epoch()));
}

void HeroData::setStateEndTime(double remaining)
{
    // At clock 1000 with 500 remaining the end is 1500, so at 1200 there are 300 left. Anything
    // not above 0, NaN included, ends the state now.
    stateEnd_ = static_cast<double>(Clock::epoch()) + (remaining > 0 ? remaining : 0);
}

void HeroData::importData(const Value& row)
{
    // Lets one set of reads serve both row shapes, so each position and key given below must name
    // the same value.
    const auto field = [&row](int position, const char* key) -> const Value& {
        return row.isArray() ? row[position] : row[key];
    };
    id = championId = field(0, "championId").toInt();
    skinId = field(1, "skinId").toInt();
    activeInSkin = field(2, "activeInSkin").toInt();
    level = field(3, "level").toInt();
    exp = field(4, "exp").toInt();
    state = field(5, "state").toInt();
    setStateEndTime(field(7, "stateEndTime").toNumber());
    stairLevel = field(8, "stairLevel").toInt();
    skills = field(9, "skills").toText();
    ki = field(10, "ki").toText();
    // An empty value keeps the job info already held; the default is used only when there is none
    // yet.
    if (const Value& jobs = field(11, "jobinfo"); jobs.toBool())
        jobinfo = jobs;
    else if (jobinfo.isNull())
        jobinfo = defaultJobInfo(row.isArray());
    type = TYPE_CHAMPION;
    // Runs last, because it overwrites the identity, level, skills and state just read.
    if (row["stateParam"].toText() == TYPE_PLAYER)
        importDataByPlayer();
}

void HeroData::importData(const HeroData& other)
{
    // The row built below carries no end time, so importing it would end the state now. The end is
    // saved beforehand, which also works when a record is imported from itself.
    const double end = other.stateEnd_;
    importData(Value::object({{"championId", other.championId}, {"skinId", other.skinId},
        {"activeInSkin", other.activeInSkin}, {"level", other.level}, {"exp", other.exp}, {"state", other.state},
        {"stairLevel", other.stairLevel}, {"skills", other.skills}, {"ki", other.ki}, {"jobinfo", other.jobinfo}}));
    stateEnd_ = end;
}

// Resets skills, ki, state and time, so callers set their own values for these after it. Fields
// such as `exp` are left alone.
void HeroData::becomeUnit(int unitId, const char* unitType)
{
    id = championId = skinId = unitId;
    type = unitType;
    activeInSkin = 1;
    skills.clear();
    ki.clear();
    state = Const::STATE_NORMAL;
    setStateEndTime(0);
}

void HeroData::importDataByPlayer()
{
    becomeUnit(static_cast<int>(Global::playerID), TYPE_PLAYER);
    level = Global::player->level;
    state = Global::player->fightPosition;
}

void HeroData::importDataByMonster(const MonsterTemplate& monster)
{
    becomeUnit(monster.id, TYPE_MONSTER);
    exp = 0;
    level = monster.level;
    skills = monster.skills;
}

void HeroData::importDataByOtherPlayer(int playerId, const std::string& playerName)
{
    becomeUnit(playerId, TYPE_PLAYER);
    // The caller gives just an id and a name, so the level is a fixed one.
    level = kOtherPlayerLevel;
    name = playerName;
}

std::string HeroData::getStatusMsg() const
{
    if (isNormal())
        return getLang("data.playerData.HeroData_4");
    // A job's id counts as working too: 1000002 / 1000000 is 1.
    if (isWorking())
        return getLang("data.playerData.HeroData_3");
    if (isPracticing() || isPracticSkill())
        return getLang("data.playerData.HeroData_2");
    return getLang(isDeploy() ? "data.playerData.HeroData_1" : "data.playerData.HeroData_0");
}

void HeroData::checkState()
{
    // The exact comparison works because stateEndTime() never goes below 0.0.
    if (stateEndTime() == 0)
        state = Const::STATE_NORMAL;
}

Ref<ChampionTemplate> HeroData::getTemplate() const
{
    return ManagerHero::getChampionOrLast(championId, level);
}

int HeroData::quality() const
{
    const auto row = getTemplate();
    return row ? row->quality : 0;
}

int HeroData::sortId() const
{
    const auto row = getTemplate();
    return row ? row->sortId : 0;
}

bool HeroData::checkExpFull() const
{
    // The top level is ruled out first, since it has no next row from which to read `needExp`.
    return !checkLevelMax() && exp >= ManagerHero::getChampion(championId, satAdd(level, 1))->needExp;
}

bool HeroData::checkLevelMax() const
{
    return ManagerHero::isMaxLevel(championId, level);
}

std::string HeroData::getKiIds() const
{
    return KiManager::getKiIds(ki);
}

RecordTable<SkillTemplate> HeroData::getSkillDatas() const
{
    // Without a comma there is no pair of id and level, so the result is empty; 1 is the level's
    // position in an entry.
    return contains(skills, ",") ? ManagerSkill::getSkills(skills, 1) : RecordTable<SkillTemplate>();
}

int HeroData::getSkillLevel(int skillId) const
{
    const auto skill = getSkillDatas().at(skillId);
    return skill ? skill->level : 0;
}

// In "7,1;8,3", setting skill 7 to level 4 gives "7,4;8,3". A skill that is not in the list is not
// added.
void HeroData::resetSkillLevel(int skillId, int skillLevel)
{
    auto entries = split(skills, ";");
    for (std::string& entry : entries) {
        // Empty entries are passed over but kept, so the separators survive the join.
        if (!entry.empty() && Entry(entry).number(0) == skillId)
            entry = fmt::format("{},{}", skillId, skillLevel);
    }
    skills = join(entries, ";");
}

BaseProperty HeroData::getKiAdd() const
{
    BaseProperty sum;
    const auto row = getTemplate();
    if (!row)
        return sum;
    const auto holes = entriesOf(ki);
    // The entry's position is the hole's number, so entries must not be filtered out before this
    // loop.
    for (int hole = 0; hole < std::ssize(holes); ++hole) {
        const auto set = ManagerProp::getKiById(holes[hole].number(1));
        // Skips holes without a known ki and those still locked: one that unlocks at 20 counts
        // from a row of level 20 on.
        if (!set || row->getUnlockKiLevel(hole) > row->level)
            continue;
        sum.hp += set->hp;
        sum.atk += set->atk;
        sum.def += set->def;
        sum.speedAdt += set->speed;
        sum.hitRate += set->hitRate;
        sum.critRate += set->critRate;
        sum.evadeRate += set->evadeRate;
    }
    return sum;
}

// Only passive skills above level 0 count, and their rates apply to the stats of the template
// passed in.
BaseProperty HeroData::getSkillAdd(const Ref<ChampionTemplate>& heroTemplate) const
{
    BaseProperty sum;
    if (!heroTemplate)
        return sum;
    for (const auto& skill : getSkillDatas().values()) {
        if (!skill->isPassive() || skill->level <= 0)
            continue;
        // A rate of 0.1 on an attack of 200 plus a flat 5 adds 25; only attack and defence have
        // such a rate.
        sum.addProperty({.hp = skill->hpAdt,
            .atk = skill->atkRate * heroTemplate->atk + skill->atkAdt,
            .def = skill->defRate * heroTemplate->def + skill->defAdt,
            .hitRate = skill->hitRateAdt,
            .critRate = skill->critRateAdt,
            .evadeRate = skill->evadeRateAdt,
            .speedAdt = skill->speedAdt,
            .resistanceAdt = skill->resistanceAdt});
    }
    return sum;
}

BaseProperty HeroData::getStairAdd() const
{
    return ManagerHero::getStairAdd(getTemplate(), stairLevel);
}

} // namespace vaq
