// A hero's stairs, skills and forms, and what the heroes add to the team.
// Deeds: skillAttempt and skillLevelUp (the subject is the skill).
#include "server/model/Deeds.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "server/model/Stats.h"
#include "server/model/Upgrade.h"

namespace vaq::server {
namespace {
constexpr int kSkillRaised = 415;
constexpr int kSkillAtTop = 416;
constexpr int kSkillLocked = 417;
constexpr int kSkillLacksCoins = 419;
constexpr int kSkillLacksBooks = 420;
constexpr int kSkillFailed = 421;
constexpr int kSkillLacksGold = 422;

// The numbers go out to the client as `state`, counting from 0, so kRisen is 1. Inserting or
// reordering entries changes the replies.
enum StairState { kNoSuchHero, kRisen, kAtTopStair, kLacksCards, kLacksMaterials, kHeroBusy };

Value answer(StairState state)
{
    return Value::object({{"state", state}});
}

// Shortages are answered as states rather than thrown as refusals, and every check comes before
// the first payment.
Value raiseStair(Call& call)
{
    Heroes heroes(call);
    auto hero = heroes.find(call.number("championId"));
    if (!hero)
        return answer(kNoSuchHero);
    if (hero->isAtTopStair(call.tables))
        return answer(kAtTopStair);
    if (hero->isBusy())
        return answer(kHeroBusy);

    const Value& stair = hero->stairRow(call.tables);
    // The price stands in the row of the stair the hero is on now, so it is read before the hero
    // is raised.
    const int cards = stair["lvUpNeedCard"].toInt();
    const std::string materials = stair["lvUpNeedSth"].toText();
    Role role(call);
    Bag bag(call);
    // Cards and materials are both checked before either is taken; otherwise a hero short of
    // materials would cost its cards and stay where it was.
    if (role.amount(Currency::Card) < cards)
        return answer(kLacksCards);
    if (!bag.hasAll(materials))
        return answer(kLacksMaterials);

    role.pay(Currency::Card, cards);
    bag.takeAll(materials, kNotAllowed);
    hero->raiseStair(call.tables);
    heroes.save(*hero);
    return answer(kRisen).set("info", heroes.row(*hero));
}

// A failed attempt uses up its coins and books too.
Value raiseSkill(Call& call)
{
    Heroes heroes(call);
    Hero hero = heroes.get(call.number("championId"));
    const int skillId = call.number("skillId");
    const int unlockLevel = hero.unlockLevel(call.tables, skillId);
    const int level = hero.skills[skillId];
    const Value& skill = call.tables.where("skill", {{"id", skillId}, {"level", level}});
    // A negative unlock level is refused like one above the hero's level. A skill marked as coming
    // soon stays locked at any level.
    if (unlockLevel < 0 || unlockLevel > hero.level || skill["isComingSoon"].toInt() != 0)
        throw Refusal(kSkillLocked);
    // The table has no mark for the top level: a skill is at its top when no row exists for the
    // next one. This comes before the payments, so a finished skill costs nothing.
    if (call.tables.where("skill", {{"id", skillId}, {"level", level + 1}}).isMissing())
        throw Refusal(kSkillAtTop);

    // Books and coins carry refusal codes of their own, so the client can tell which of them is
    // short.
    Bag(call).takeAll(skill["lvUpNeedSth"].toText(), kSkillLacksBooks);
    Role role(call);
    role.pay(Currency::Coin, skill["lvUpNeedCoin"].toInt(), kSkillLacksCoins);
    const Odds odds{skill["lvUpSuccessRate"].numberOr(), skill["superPracticeRateAdt"].numberOr(),
        skill["superPracticeNeed"].toInt()};
    const bool isRaised = attempt(call, odds, kSkillLacksGold);
    // Counted before the outcome is looked at, so failed attempts count towards this deed as well;
    // skillLevelUp below needs a success.
    did(call, {"skillAttempt", 1, skillId});
    // Charged either way.
    Value reply = record(isRaised ? kSkillRaised : kSkillFailed,
        {{"nowCoin", role.amount(Currency::Coin)}, {"nowCash", role.amount(Currency::Cash)}});
    if (!isRaised)
        return reply;

    // `hero` is a copy, so the new level lasts only through the save that follows.
    hero.skills[skillId] = level + 1;
    heroes.save(hero);
    did(call, {"skillLevelUp", 1, skillId});
    return reply.set("info", heroes.row(hero));
}

// A hero leaves its former form behind, so there is one at most.
Value ownedForms(Call& call)
{
    const Heroes heroes(call);
    const auto hero = heroes.find(call.number("skinId"));
    // A hero that is not found gives an empty list, not a refusal.
    return hero ? Value::array({heroes.row(*hero)}) : Value::array();
}

Value teamInfo(Call& call)
{
    const std::vector<Hero> heroes = Heroes(call).all();
    const ElementPoints points = elementPoints(call.tables, heroes);
    Value elements = Value::object();
    // Elements count from 1, while the points and kElementFields count from 0: element 1 reads
    // index 0. An element without heroes still gets its entry, with empty `champs`.
    for (int element = 1; element <= std::ssize(points); ++element) {
        Value members = Value::array();
        for (const Hero& hero : heroes) {
            if (hero.tableRow(call.tables)["fiveElem"].toInt() != element)
                continue;
            const HeroScore score(call.tables, hero);
            members.push(Value::object({{"cid", hero.id}, {"kiScore", score.ki}, {"levelScore", score.level},
                {"skillScore", score.skill}, {"stairScore", score.stair}}));
        }
        const Value bonus = Value::array({kElementFields[element - 1], points[element - 1]});
        // `adt` is a list holding one pair of field and points, hence the extra Items around the
        // bonus.
        elements.set(std::to_string(element), Value::object({{"champs", members}, {"adt", Value::Items{bonus}}}));
    }
    return elements;
}

const Method kRaiseStair("champion_levelUpStair", {"championId"}, &raiseStair);
const Method kRaiseSkill("champion_skillLvUp", {"championId", "skillId", "isCost"}, &raiseSkill);
const Method kOwnedForms("champion_getBySkinId", {"skinId"}, &ownedForms);
const Method kTeamInfo("champion_getTeamInfo", {}, &teamInfo);
} // namespace

} // namespace vaq::server
