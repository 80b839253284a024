/*
 * Plays one wave between two teams and turns it into the record that shows it. fight() makes units
 * of both teams with their element bonuses, describes them in the head as they start, and hands
 * them to a Melee. From the melee as it stands after play() it then takes the winner, the health
 * left to side A and the score, from which stars() follows.
 */
#include "server/fight/Fight.h"

#include "server/fight/Melee.h"

#include <algorithm>

namespace vaq::server {
namespace {

// Sets the indices of side B's waves apart: the same place has an index 8 higher in the next wave.
constexpr int kIndicesPerWave = 8;
constexpr double kBonusPerPoint = 0.0005;
constexpr double kGreatestBonus = 0.15;
/// What each element raises, in the order of kElementFields.
constexpr std::array<const char*, 5> kBonusFields{"critRate", "hitRate", "evadeRate", "atk", "hp"};
// Each score reached adds a star to the first: 2399 gives one star, 3300 three and 4000 four. The
// winner plays no part in it.
constexpr std::array<int, 3> kStarScores{2400, 3200, 4000};

// 100 points give 0.05, and from 300 points on the bonus stays at 0.15.
double bonusOf(const Team& team, int element)
{
    return std::min(team.points.at(element) * kBonusPerPoint, kGreatestBonus);
}

std::vector<Unit> unitsOf(const Team& team, bool isA, int wave)
{
    std::vector<Unit> units;
    for (int place = 0; place < Team::kPlaceCount; ++place) {
        if (!team.places[place])
            continue;
        Unit unit{*team.places[place]};
        // The rates gain the bonus as it is, while atk and hp grow by that share of themselves,
        // rounded down: atk 999 with 100 points gains 49 and becomes 1048.
        unit.stats.critRate += bonusOf(team, 0);
        unit.stats.hitRate += bonusOf(team, 1);
        unit.stats.evadeRate += bonusOf(team, 2);
        unit.stats.atk += static_cast<int>(unit.stats.atk * bonusOf(team, 3));
        unit.stats.hp += static_cast<int>(unit.stats.hp * bonusOf(team, 4));
        unit.isA = isA;
        // Side A keeps its indices from wave to wave.
        unit.idx = isA ? place : wave * kIndicesPerWave + Team::kPlaceCount + place;
        // Wounds come off the raised maximum: hp 1055 with 200 points becomes 1160, and 300 wounds
        // leave 860. Wounds beyond the maximum leave 0, and the unit is still listed.
        unit.hp = std::max(0, unit.stats.hp - unit.wounds);
        units.push_back(std::move(unit));
    }
    return units;
}

void listUnits(Value& side, const std::vector<Unit>& units)
{
    for (const Unit& unit : units) {
        side.push(Value::object(
            {{"idx", unit.idx}, {"maxHp", unit.stats.hp}, {"nowHp", unit.hp}, {"showInfo", unit.showInfo}}));
    }
}

void describeSide(Value& head, const std::string& side, const Team& team, const std::vector<Unit>& units)
{
    head.set(side + "Id", Value::array({team.id}));
    head.set(side + "Side", Value::array());
    // Stays empty until fight() has played the melee and fills in the health at its end.
    head.set(side + "Over", Value::array());
    listUnits(head.edit(side + "Side"), units);
    for (int element = 0; element < std::ssize(kElementFields); ++element) {
        head.edit(side + "Team").set(kElementFields.at(element), team.points.at(element));
        head.edit(side + "Adt").set(kBonusFields.at(element), bonusOf(team, element));
    }
}

Value scoreOf(const Melee& melee)
{
    double dealt = 0;
    double taken = 0;
    double hp = 0;
    double maxHp = 0;
    double standing = 0;
    double count = 0;
    // Damage is counted where it lands, so what side B took is what side A dealt.
    for (const Unit& unit : melee.units()) {
        (unit.isA ? taken : dealt) += unit.damageTaken;
        if (unit.isA) {
            hp += unit.hp;
            maxHp += unit.stats.hp;
            standing += unit.isAlive() ? 1 : 0;
            ++count;
        }
    }
    // The part's share of `most`, rounded down: 3000 dealt and 1000 taken give 900 of 1200. A
    // whole below 1 counts as 1, which avoids dividing by zero when no damage was done.
    const auto share = [](int most, double part, double whole) {
        return static_cast<int>(most * part / std::max(whole, 1.0));
    };
    // Three rounds give 800 points and never fewer than 100 remain; each critical hit of side A
    // adds 50 to 200, up to 500 at the sixth.
    return Value::object({{"outDmg", share(1200, dealt, dealt + taken)}, {"hp", share(1200, hp, maxHp)},
        {"round", std::max(100, 1100 - 100 * melee.rounds())}, {"dead", share(1000, standing, count)},
        {"other", std::min(500, 200 + 50 * melee.criticalsOfA())}});
}

} // namespace

int Fight::stars() const
{
    return 1 + static_cast<int>(std::ranges::count_if(kStarScores, [this](int least) { return score >= least; }));
}

// To be called on what fight() returned, since fight() sets the record as a whole.
void Fight::setArenaReward(const std::string& rewardText, int a, int b)
{
    record.set("reward", Value::object({{"a", a}, {"b", b}, {"income", rewardText}}));
}

Fight fight(const Tables& tables, Chance& chance, const Team& a, const Team& b, const FightSetting& setting)
{
    std::vector<Unit> units = unitsOf(a, true, setting.wave);
    const std::vector<Unit> foes = unitsOf(b, false, setting.wave);
    Value head = Value::object({{"wavNum", setting.wave + 1}, {"scenes", setting.scenery},
        {"sound", setting.hasBossMusic ? "fight_boss.mp3" : "fight_1.mp3"}});
    describeSide(head, "a", a, units);
    describeSide(head, "b", b, foes);
    // The next wave is only announced here and does not fight. Its indices are those that it will
    // have when it is fought with `wave` one higher.
    if (setting.nextWave)
        listUnits(head.edit("bSide"), unitsOf(*setting.nextWave, false, setting.wave + 1));

    // Side B joins only now, as the head needed each side by itself. The units then move into the
    // melee and are read from there.
    units.insert(units.end(), foes.begin(), foes.end());
    Melee melee(tables, chance, std::move(units));
    const Value detail = melee.play();

    Fight result;
    result.isAWin = melee.isAWin();
    // A defeat ends the fight even when another wave is waiting; a victory ends it only when none
    // is.
    result.isOver = !result.isAWin || !setting.nextWave;
    // Side A's index is its place in the team, so it also serves as the position in `health`.
    for (const Unit& unit : melee.units()) {
        head.edit(unit.isA ? "aOver" : "bOver").push(Value::object({{"idx", unit.idx}, {"nowHp", unit.hp}}));
        if (unit.isA)
            result.health.at(unit.idx) = {unit.hp, unit.stats.hp};
    }
    const Value score = scoreOf(melee);
    for (const auto& [part, points] : score.fields())
        result.score += points.toInt();
    result.record = Value::object({{"head", head}, {"detail", detail},
        {"result", Value::object({{"isAWin", Value::array({result.isAWin ? 1 : 0})}})}, {"score", score},
        {"isover", result.isOver ? 1 : 0}, {"canskip", 1}});
    return result;
}

} // namespace vaq::server
