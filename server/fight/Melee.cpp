/*
 * Plays out a fight turn by turn and writes each action down as a step of the record. play() casts
 * the openings, then goes through the units by speed until a side is gone or the rounds run out; a
 * turn leads from chooseSkill() through heal() or attack() to endTurn() and addStep(). The units
 * stay in one vector that is sorted once and never resized, so the Unit pointers passed between
 * the methods hold for the whole fight. Chances come from one shared sequence, so adding, dropping
 * or moving a draw changes what follows it.
 */
#include "server/fight/Melee.h"

#include <algorithm>

namespace vaq::server {
namespace {

constexpr int kNone = -1;
// Written into a hit's "state" as the numbers 0 to 3, so the order here is part of the record.
enum HitState { kNormal, kCritical, kDodged, kShielded };

constexpr double kCriticalFactor = 1.6;
constexpr double kElementEdge = 0.2;
constexpr double kDamageSpread = 0.1;
constexpr double kWorthHealing = 0.7; // of full health
constexpr double kSecondWind = 0.05; // of full health, regained by felling a foe
constexpr double kFacesOpposite = 0.6;
// Blows grow after a while, so that healers cannot drag a fight on.
constexpr int kCalmRounds = 5;
// Added to the damage factor for each round after the calm ones: the factor is 1.25 in round 6 and
// 9.75 in round 40.
constexpr double kFuryPerRound = 0.25;
constexpr int kLastRound = 40;
/// The element that each element overcomes: metal wood, wood earth, water fire, fire metal, earth water.
constexpr std::array<int, 6> kOvercomes{kNone, 2, 5, 4, 1, 3};

// Answers 1 when the attacker's element overcomes the target's, -1 the other way round, else 0.
// Element 0 is neutral: its entry is kNone, and no entry holds 0.
int elementRelation(const Unit& attacker, const Unit& target)
{
    if (kOvercomes.at(attacker.fiveElem) == target.fiveElem)
        return 1;
    return kOvercomes.at(target.fiveElem) == attacker.fiveElem ? -1 : 0;
}

bool isKind(const Value& row, std::string_view kind)
{
    return row["kind"].toText() == kind;
}

double healthShare(const Unit* unit)
{
    return static_cast<double>(unit->hp) / unit->stats.hp;
}

bool canAct(const Unit& unit)
{
    return unit.isAlive() && !unit.hasBuff("stun");
}

Value newHit(const Unit& target)
{
    return Value::object(
        {{"target", target.idx}, {"damage", Value::array()}, {"nowHp", Value::array()}, {"state", Value::array()},
            {"fived", 0}, {"buffs", Value::array()}, {"cTarget", kNone}, {"cSource", kNone}, {"bTarget", kNone}});
}

void addBlow(Value& hit, Unit& victim, int damage, HitState state)
{
    // lose() has to come first, as "nowHp" is the health after the blow. A fatal blow is written
    // at full strength: 50 against 30 HP gives damage 50 and nowHp 0.
    hit.edit("damage").push(victim.lose(damage));
    hit.edit("nowHp").push(victim.hp);
    hit.edit("state").push(state);
}

Value newEntry(const Value& hits)
{
    return Value::object({{"targets", hits}, {"uniteIdx", kNone}, {"couaed", 0}, {"resume", 0}});
}

} // namespace

bool Unit::hasBuff(std::string_view kind) const
{
    return std::ranges::any_of(buffs, [kind](const auto& buff) { return isKind(buff.second.row, kind); });
}

double Unit::buffed(std::string_view kind) const
{
    double sum = 0;
    for (const auto& [id, buff] : buffs)
        sum += isKind(buff.row, kind) ? buff.row["value"].numberOr() : 0;
    return sum;
}

int Unit::lose(int amount)
{
    // The largest gain is what is missing: at 90 of 100 HP the bound is -10, so -30 becomes -10.
    // Losses pass unchanged.
    amount = std::max(amount, hp - stats.hp);
    damageTaken += std::clamp(amount, 0, hp);
    hp = std::max(0, hp - amount);
    return amount;
}

Melee::Melee(const Tables& tables, Chance& chance, std::vector<Unit> units)
    : tables_(tables)
    , chance_(chance)
    , units_(std::move(units))
{
    // Fastest first; the stable sort leaves units of equal speed in the order they were given.
    std::ranges::stable_sort(units_, std::greater(), [](const Unit& unit) { return unit.stats.speed; });
}

Value Melee::play()
{
    const Value openings = castOpenings();
    while (!isDecided() && rounds_ < kLastRound) {
        ++rounds_;
        for (Unit& unit : units_) {
            if (unit.isAlive() && !isDecided())
                takeTurn(unit);
        }
    }
    return Value::object({{"openning", openings}, {"steps", steps_}});
}

bool Melee::stands(bool isA) const
{
    return std::ranges::any_of(units_, [isA](const Unit& unit) { return unit.isA == isA && unit.isAlive(); });
}

Melee::Group Melee::living(bool isA, const Unit* except)
{
    Group group;
    for (Unit& unit : units_) {
        if (unit.isA == isA && unit.isAlive() && &unit != except)
            group.push_back(&unit);
    }
    // units_ is in speed order; sorting by idx gives random picks and ties the same base order
    // whatever the speeds.
    std::ranges::sort(group, {}, &Unit::idx);
    return group;
}

Value Melee::trySkill(const Unit& unit, std::string_view kind)
{
    if (!canAct(unit))
        return {};
    // Skills are tried by ascending id and the first to succeed is used, so two at 0.3 come up
    // with 0.3 and 0.7 * 0.3 = 0.21. Level and kind are tested first, so that other skills use up
    // no draw.
    for (const auto& [id, level] : unit.skills) {
        const Value& row = tables_.where("skill", {{"id", id}, {"level", level}});
        if (level > 0 && isKind(row, kind) && happens(row["probability"].numberOr()))
            return row;
    }
    return {};
}

Value Melee::castOpenings()
{
    Value openings = Value::array();
    for (Unit& unit : units_) {
        const Value skill = trySkill(unit, "opening");
        if (skill.isMissing())
            continue;
        Value targets = Value::array();
        for (Unit* ally : skill["targetCount"].toInt() > 1 ? living(unit.isA) : Group{&unit})
            targets.push(Value::object({{"idx", ally->idx}, {"buffs", putBuff(unit, *ally, skill)}}));
        openings.push(Value::object({{"master", unit.idx},
            {"skills", Value::array({Value::object({{"sid", skill["id"]}, {"target", targets}})})}}));
    }
    return openings;
}

void Melee::takeTurn(Unit& unit)
{
    // A stunned unit still ends its turn: its buffs count down only there, so the stun would
    // otherwise never wear off.
    if (!canAct(unit)) {
        addStep(unit, {}, {}, endTurn(unit));
        return;
    }
    const Value skill = chooseSkill(unit);
    Action action = isKind(skill, "heal") ? heal(unit, skill) : attack(unit, skill);
    // Buff costs come before the reaction, so a unit that its buffs bring down is not countered.
    // "couaed" must be set before the entry goes into the step.
    const Value costs = endTurn(unit);
    const Value counter = action.provoked && unit.isAlive() ? trySkill(*action.provoked, "counter") : Value();
    action.entry.set("couaed", counter.isMissing() ? 0 : 1);
    addStep(unit, skill, action.entry, costs);
    // The counter goes straight to strike(), so it cannot be diverted or countered in turn, and it
    // does not count down the answering unit's buffs.
    if (!counter.isMissing()) {
        Value hit = newHit(unit);
        strike(*action.provoked, unit, counter, hit);
        addStep(*action.provoked, counter, newEntry(Value::array({hit})), Value::array());
    }
}

Value Melee::chooseSkill(Unit& unit)
{
    const bool isHealingDue =
        std::ranges::any_of(living(unit.isA), [](const Unit* ally) { return healthShare(ally) < kWorthHealing; });
    Value skill = isHealingDue ? trySkill(unit, "heal") : Value();
    if (skill.isMissing())
        skill = trySkill(unit, "attack");
    if (skill.isMissing() && !living(unit.isA, &unit).empty())
        skill = trySkill(unit, "joint");
    return skill.isMissing() ? tables_.row("skill", unit.plainSkill) : skill;
}

Melee::Group Melee::chooseFoes(const Unit& unit, int count)
{
    Group foes = living(!unit.isA);
    if (std::ssize(foes) <= count)
        return foes;
    // With more foes than wanted, the shuffle settles who is hit, and the stable sort that may
    // follow keeps its order among foes equally near. For a unit at place 1, foes at places 0 to 3
    // are 1, 0, 1 and 2 away: the one opposite comes first, then 0 or 2 by the shuffle.
    chance_.shuffle(foes);
    if (happens(kFacesOpposite)) {
        std::ranges::stable_sort(foes, {},
            [&unit](const Unit* foe) { return std::abs(foe->idx % Team::kPlaceCount - unit.idx % Team::kPlaceCount); });
    }
    foes.resize(std::max(count, 1));
    return foes;
}

Unit* Melee::choosePartner(const Unit& unit, const Value& skill)
{
    const int wanted = skill["uniteId"].toInt();
    Group allies = living(unit.isA, &unit);
    std::erase_if(allies, [wanted](const Unit* ally) { return wanted != 0 && ally->skinId != wanted; });
    return allies.empty() ? nullptr : allies[chance_.below(static_cast<int>(allies.size()))];
}

Melee::Action Melee::heal(Unit& unit, const Value& skill)
{
    Group allies = living(unit.isA);
    std::erase_if(allies, [](const Unit* ally) { return ally->hp == ally->stats.hp; });
    std::ranges::stable_sort(allies, {}, &healthShare);
    allies.resize(std::min<size_t>(allies.size(), skill["targetCount"].toInt()));
    Value hits = Value::array();
    for (Unit* ally : allies) {
        Value hit = newHit(*ally);
        addBlow(hit, *ally, -std::max(1, static_cast<int>(unit.stats.atk * skill["power"].numberOr())), kNormal);
        hit.set("buffs", putBuff(unit, *ally, skill));
        hits.push(hit);
    }
    return {newEntry(hits)};
}

Melee::Action Melee::attack(Unit& unit, const Value& skill)
{
    const Unit* partner = isKind(skill, "joint") ? choosePartner(unit, skill) : nullptr;
    const bool isSingleBlow = skill["targetCount"].toInt() <= 1 && !partner;
    Action action;
    Value hits = Value::array();
    // One gain for the whole attack, however many foes fall. At 990 of 1000 HP, 5 percent is 50,
    // but lose() stops at full health and "resume" becomes 10.
    bool hasFelled = false;
    for (Unit* target : chooseFoes(unit, skill["targetCount"].toInt())) {
        Value hit = newHit(*target);
        Unit& victim = isSingleBlow ? divert(unit, *target, hit) : *target;
        strike(unit, victim, skill, hit);
        hits.push(hit);
        hasFelled = hasFelled || !target->isAlive();
        if (isSingleBlow && &victim == target)
            action.provoked = target;
    }
    action.entry = newEntry(hits);
    if (partner)
        action.entry.set("uniteIdx", partner->idx);
    // The client's bar does not show this gain, so a wound counted from the bar could look fatal when it is not.
    if (hasFelled && !unit.hasBuff("damage"))
        action.entry.set("resume", -unit.lose(-static_cast<int>(unit.stats.hp * kSecondWind)));
    return action;
}

// The first reaction to succeed ends the search: the target reflects the blow, the target puts one
// of the attacker's allies in its place, or an ally of the target steps in.
Unit& Melee::divert(Unit& attacker, Unit& target, Value& hit)
{
    if (!trySkill(target, "reflect").isMissing()) {
        hit.set("bTarget", attacker.idx);
        return attacker;
    }
    if (const Group others = living(attacker.isA, &attacker);
        !others.empty() && !trySkill(target, "substitute").isMissing()) {
        Unit& standIn = *others[chance_.below(static_cast<int>(others.size()))];
        hit.set("cTarget", standIn.idx);
        hit.set("cSource", target.idx);
        return standIn;
    }
    for (Unit* ally : living(target.isA, &target)) {
        if (!trySkill(*ally, "guard").isMissing()) {
            hit.set("cTarget", ally->idx);
            return *ally;
        }
    }
    return target;
}

void Melee::strike(const Unit& attacker, Unit& victim, const Value& skill, Value& hit)
{
    const int blows = std::max(1, skill["atkCount"].toInt());
    const int relation = elementRelation(attacker, victim);
    const double atk = attacker.stats.atk * (1 + attacker.buffed("atk"));
    const double def = victim.stats.def * (1 + victim.buffed("def"));
    const double fury = 1 + kFuryPerRound * std::max(0, rounds_ - kCalmRounds);
    // The force of one blow: 200 attack against 200 defence gives 200 * 200 / 400 = 100; with
    // power 1 the better element makes it 120, and two blows get 60 each.
    const double force =
        atk * atk / std::max(atk + def, 1.0) * skill["power"].numberOr() * (1 + kElementEdge * relation) * fury / blows;
    hit.set("fived", relation);

    bool hasLanded = false;
    for (int blow = 0; blow < blows && victim.isAlive(); ++blow) {
        if (!happens(attacker.stats.hitRate - victim.stats.evadeRate - victim.buffed("evade"))) {
            addBlow(hit, victim, 0, kDodged);
        } else if (std::erase_if(victim.buffs, [](const auto& buff) { return isKind(buff.second.row, "shield"); })) {
            // One blow takes away all shield buffs at once, so the next blow that hits gets
            // through.
            addBlow(hit, victim, 0, kShielded);
        } else {
            const bool isCritical = happens(attacker.stats.critRate);
            const double luck = (1 + kDamageSpread * (2 * chance_.next() - 1)) * (isCritical ? kCriticalFactor : 1);
            addBlow(hit, victim, std::max(1, static_cast<int>(force * luck)), isCritical ? kCritical : kNormal);
            criticalsOfA_ += isCritical && attacker.isA ? 1 : 0;
            hasLanded = true;
        }
    }
    // A blow must have wounded and the victim must stand. After its resistance, putBuff() still
    // draws the skill's own buffChance.
    if (hasLanded && victim.isAlive() && !happens(victim.stats.resistance))
        hit.set("buffs", putBuff(attacker, victim, skill));
}

Value Melee::putBuff(const Unit& caster, Unit& target, const Value& skill)
{
    const Value& row = tables_.find("fightbuff", skill["buffId"].toInt());
    if (row.isMissing() || !happens(skill["buffChance"].numberOr()))
        return Value::array();
    const int sign = isKind(row, "damage") ? 1 : isKind(row, "regen") ? -1 : 0;
    const int turns = row["timeCount"].toInt();
    // The row id is the key, so a repeated buff replaces the old one and restarts its turns
    // instead of stacking. Its HP change is fixed now: atk 200 and value 0.1 take 20 a turn for
    // "damage" and give 20 for "regen".
    target.buffs[row["id"].toInt()] = {row, turns, sign * static_cast<int>(caster.stats.atk * row["value"].numberOr())};
    return Value::object({{row["id"].toText(), Value::array({row["level"], turns})}});
}

Value Melee::endTurn(Unit& unit)
{
    Value costs = Value::array();
    for (auto& [id, buff] : unit.buffs) {
        --buff.turns;
        // The count goes down first, yet a buff's last turn still takes effect, as it is erased
        // only after the loop. Once the unit has fallen, later buffs cost nothing.
        if (const int change = unit.isAlive() ? unit.lose(buff.hpChange) : 0; change != 0)
            costs.push(Value::array({id, change}));
    }
    std::erase_if(unit.buffs, [](const auto& buff) { return buff.second.turns <= 0; });
    return costs;
}

void Melee::addStep(const Unit& unit, const Value& skill, const Value& entry, const Value& costs)
{
    // The client counts the turn just taken among a buff's turns.
    Value buffs = Value::array();
    for (const auto& [id, buff] : unit.buffs)
        buffs.set(std::to_string(id), Value::array({buff.row["level"], buff.turns + 1}));
    const Value skills = skill.isMissing() ? Value::object() : Value::object({{skill["id"].toText(), entry}});
    // "round" numbers the steps from 1, not the rounds of the fight: a counter gets a number of
    // its own.
    steps_.push(Value::object({{"master", unit.idx}, {"round", steps_.size() + 1}, {"skills", skills},
        {"buffCost", costs}, {"buffs", buffs}}));
}

} // namespace vaq::server
