/*
 * Keeps the player's state between server records. fromJSON overwrites it from a record and then
 * derives the base stats from the level's row, while the recover methods, costHorn and addExp
 * carry it forward locally until the next record. Equipment is summed separately into the equiped
 * fields, so base and bonus stay apart. A change of coin or cash passes through Money, which
 * announces it.
 */
#include "data/player/Player.h"

#include "base/Text.h"
#include "core/Global.h"
#include "data/Entries.h"
#include "data/manager/ManagerPlayer.h"
#include "data/manager/ManagerProp.h"
#include "data/manager/ManagerSkill.h"
#include "data/player/HeroData.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace vaq {

Ref<Player> Global::player = make<Player>();

namespace {

// In doubles, since the server's numbers may be anything.
bool recover(int& value, int cap, int64_t& since, int64_t period)
{
    // A full value leaves the start moment untouched, which costHorn has to allow for. The period
    // is tested because it is the divisor below.
    if (value >= cap || period <= 0)
        return false;
    const auto start = static_cast<double>(since);
    const auto length = static_cast<double>(period);
    // With a start of 1000, a period of 300 and a clock at 1950, floor(950 / 300) gives 3 periods.
    // A clock behind the start gives a negative number, which ends in false.
    const double periods = std::floor((static_cast<double>(Clock::epoch()) - start) / length);
    if (periods < 1)
        return false;
    // The cap is applied before the conversion to int, so a very long absence cannot overflow: 8
    // plus 3 periods under a cap of 10 gives 10.
    value = toInt(std::min<double>(value + periods, cap));
    // Only whole periods are added, so the time already waited counts towards the next point. In
    // the example the start becomes 1900 and 50 remain credited.
    since = toInt64(start + periods * length);
    return true;
}

// Takes a double so that the caller's level + 1 cannot overflow an int.
Ref<RoleLevelTemplate> rowOfLevel(double level)
{
    return ManagerPlayer::getRoleLevelModel(toInt(RoleLevelTemplate::kIdBase + level));
}

} // namespace

void Player::fromJSON(const Value& info)
{
    playerId = info["playerId"].toInt64();
    showId = info["showId"].toText();
    name = info["name"].toText();
    // A missing avatar, or one that is not a text, gives the default picture.
    avatar = info["avatar"].isText() && info["avatar"].toBool() ? info["avatar"].toText() : kDefaultAvatar;
    level = info["level"].toInt();
    exp = info["exp"].toInt();
    coin = info["coin"].toInt64();
    cash = info["cash"].toInt64();
    recruitCard = info["recruitCard"].toInt();
    // Left out, as the element points below, by a server that cannot read the player's heroes just now.
    if (info.has("fightPosition"))
        fightPosition = info["fightPosition"].toInt();
    championRoom = toInt(parseInt(info["championRoom"].toText()));
    fiveElem = info["fiveElem"].toInt();
    quality = info["quality"].toInt();

    vipLev = info["vipLev"].toInt();
    cashHistory = info["cashHistory"].toInt();
    sfTime = info["sfTime"].toInt64();

    sp = info["sp"].toInt();
    ep = info["ep"].toInt();
    ap = info["ap"].toInt();
    horn = info["horn"].toInt();
    maxHorn = info["maxHorn"].toInt();
    lastSpRecover = info["lastSpRecover"].toInt64();
    lastEpRecover = info["lastEpRecover"].toInt64();
    lastHornRecover = info["lastHornRecover"].toInt64();
    recoverSpTime = info["recoverSpTime"].toInt64();
    recoverEpTime = info["recoverEpTime"].toInt64();
    recoverHornTime = info["recoverHornTime"].toInt64();

    metalPoint = info["metalPoint"].numberOr(metalPoint);
    woodPoint = info["woodPoint"].numberOr(woodPoint);
    waterPoint = info["waterPoint"].numberOr(waterPoint);
    firePoint = info["firePoint"].numberOr(firePoint);
    earthPoint = info["earthPoint"].numberOr(earthPoint);

    // Left out by a server that cannot read the bag just now.
    if (info.has("maxProtection")) {
        maxProtection = info["maxProtection"].toInt();
        nowProtection = info["nowProtection"].toInt();
    }
    starInfo = info["superSnatchInfo"].toText();

    // Without a marker the badges keep their last counts.
    if (const Value& marker = info["marker"]; !marker.isNull()) {
        achievementRewardCount = marker["achievCount"].toInt();
        mailCount = marker["mailCount"].toInt();
        jobCount = marker["jobCount"].toInt();
        activCount = marker["activCount"].toText();
    }
    // Must follow the reading of level, which selects the rows used here. The -1 marks the top
    // level.
    takeBaseStats(-1);
    dailyReceived.emit(info["daily"]);
}

Money& Money::operator=(int64_t amount)
{
    // The new amount is stored before the signal goes out, so a listener that reads the balance
    // sees the new one. Setting the same amount stays silent.
    if (std::exchange(amount_, amount) != amount)
        Player::balanceChanged.emit();
    return *this;
}

void Player::takeBalance(const Value& reply)
{
    // The two amounts are tested separately, so a reply that names one leaves the other as it was.
    if (reply.has("nowCoin"))
        coin = reply["nowCoin"].toInt64();
    if (reply.has("nowCash"))
        cash = reply["nowCash"].toInt64();
}

// maxExp is settled before the current row is checked. A level without a row therefore still gets
// a new maxExp, but keeps the stats of the level before.
void Player::takeBaseStats(int maxExpAtTop)
{
    const auto next = getNextLevel();
    maxExp = next ? next->needExp : maxExpAtTop;
    const auto row = getCurrentLevel();
    if (!row)
        return;
    hp = row->hp;
    atk = row->atk;
    def = row->def;
    speed = row->speed;
    hitRate = row->hitRate;
    critRate = row->critRate;
    evadeRate = row->evadeRate;
    resistance = row->resistance;
}

// The cap comes from the level's row, so without a row nothing recovers and the answer is false.
bool Player::recoverSp()
{
    const auto row = getCurrentLevel();
    return row && recover(sp, row->sp, lastSpRecover, recoverSpTime);
}

bool Player::recoverEp()
{
    const auto row = getCurrentLevel();
    return row && recover(ep, row->ep, lastEpRecover, recoverEpTime);
}

bool Player::recoverHorn()
{
    return recover(horn, maxHorn, lastHornRecover, recoverHornTime);
}

bool Player::costHorn(int count)
{
    // Horns that have fallen due are credited first, so they can be spent at once.
    recoverHorn();
    if (horn < count)
        return false;
    // While the horns were full, the start moment stood still and may lie far back. Without this
    // restart, the next recovery would count all that time and refill the spent horns immediately.
    if (horn >= maxHorn)
        lastHornRecover = Clock::epoch();
    horn -= count;
    return true;
}

bool Player::addExp(int amount)
{
    // Added as doubles, because the sum of two ints could overflow.
    exp = toInt(static_cast<double>(exp) + amount);
    const int before = level;
    // One award can pass several levels. From level 3 with 250 exp, where level 4 needs 100 and
    // level 5 needs 200, the player reaches level 4 with 150 left and stops. The test that the
    // next row's level is higher keeps the loop from running forever on a row that does not
    // advance.
    for (auto next = getNextLevel(); next && next->level > level && exp >= next->needExp; next = getNextLevel()) {
        level = next->level;
        exp -= next->needExp;
        // The level is raised first, since the stats are looked up by it.
        takeBaseStats(0);
        ManagerPlayer::refreshPlayerData();
    }
    return level > before;
}

// Starts from zero on each call, so it can be repeated after any change of equipment without
// counting an item twice.
void Player::initEquipProperty()
{
    equipedHp = equipedAtk = equipedDef = equipedSpeed = 0;
    equipedHitRate = equipedCritRate = equipedEvadeRate = equipedResistance = 0;
    fiveElem = 0;
    skillByEquipType.clear();
    for (const auto& [tid, item] : equipments) {
        if (const auto row = item && item->isWorn() ? ManagerProp::getEquipModel(item->equipId) : nullptr)
            wear(*item, *row);
    }
}

void Player::wear(const EquipData& item, const EquipmentTemplate& row)
{
    equipedHp += row.hp;
    equipedAtk += row.atk;
    equipedDef += row.def;
    equipedSpeed += row.speed;
    equipedHitRate += row.hitRate;
    equipedCritRate += row.critRate;
    equipedEvadeRate += row.evadeRate;
    equipedResistance += row.resistance;
    // Only an item of this type decides the element; the others add stats alone.
    if (item.type == EquipmentTemplate::kInternal) {
        fiveElem = row.fiveElem;
        quality = row.quality;
    }

    // The list is copied out, extended and put back, so several worn items of one type each keep
    // their text.
    auto skillTexts = skillByEquipType.at(row.type);
    skillTexts.push_back(row.skillId);
    skillByEquipType.put(row.type, std::move(skillTexts));

    // The first two numbers in the text select the skill.
    const Entry granted(row.skillId);
    const auto skill = ManagerSkill::getSkill(granted.number(0), granted.number(1));
    // The text has been listed above by now, so a skill that is not passive is still found by type
    // although it adds no stats here.
    if (!skill || !skill->isPassive())
        return;
    // Converted back to int after each skill, so a fraction of one bonus is not carried over to
    // the next item.
    equipedHp = toInt(equipedHp + skill->hpAdt);
    equipedAtk = toInt(equipedAtk + skill->atkAdt);
    equipedDef = toInt(equipedDef + skill->defAdt);
    equipedSpeed = toInt(equipedSpeed + skill->speedAdt);
    equipedHitRate += skill->hitRateAdt;
    equipedCritRate += skill->critRateAdt;
    equipedEvadeRate += skill->evadeRateAdt;
    equipedResistance += skill->resistanceAdt;
}

Ref<RoleLevelTemplate> Player::getCurrentLevel() const
{
    return rowOfLevel(level);
}

Ref<RoleLevelTemplate> Player::getNextLevel() const
{
    return rowOfLevel(level + 1.0);
}

bool Player::isTemporaryVIP3() const
{
    // The end moment itself still counts, and an sfTime of 0 means no temporary level was given.
    return Global::isAppStore || (sfTime > 0 && Clock::epoch() <= sfTime);
}

Ref<HeroData> Player::toHeroData() const
{
    const auto unit = make<HeroData>();
    unit->importDataByPlayer();
    return unit;
}

} // namespace vaq
