// The campaign's tasks: fights with their line-ups, and deployments.
#include "base/Text.h"
#include "server/campaign/Campaign.h"
#include "server/campaign/Lottery.h"
#include "server/fight/Waves.h"
#include "server/model/Deeds.h"
#include "server/model/Heroes.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {
// Runs the two kinds of campaign task: fights, which may take several waves, and deployments,
// where heroes are stationed until enough are there. For a fight, slotsOf merges the task's plan
// with the player's line-up, and teamOf turns the slots into fighters; storyConfig shows the
// client the same slots beforehand. startTask fights one wave per request and calls payWin after
// the last one is won. Deployments go through deploy, perhaps withdraw, and finishDeployment. Both
// kinds close their task through Campaign::endTask, and the numbered records tell the client what
// happened.
constexpr int kStationed = 707;
constexpr int kHeroUnfit = 708;
constexpr int kDeployFinished = 709;
constexpr int kTaskNotOpen = 712;
constexpr int kWithdrawn = 714;
constexpr int kNotEnoughStamina = 717;
constexpr int kHeroJoined = 718;
constexpr int kChosenAlready = 719;
constexpr int kNoSuchChoice = 720;
constexpr int kStoryConfig = 721;
constexpr int kFightReport = 777;

constexpr int kDeployTask = 1;
constexpr int kBossTask = 2;
constexpr int kFirstFight = 900001;
constexpr int kThirdHeroTask = 900026;
constexpr int kThirdHeroes[] = {600005, 600006, 600008};

// The type's number is sent to the client, and its order counts too: whatever is above kOwn is
// prescribed by the task. The id is a hero's or a monster's depending on the type, and stays 0 for
// the main character and for closed or empty slots.
struct Slot {
    enum Type { kLocked = -1, kOwn, kMainCharacter, kRequiredHero, kMonster } type;
    int id = 0;
};

const Value& taskOf(Call& call)
{
    return call.tables.row("adventure_task", call.number("taskID"));
}

// `npcHelper` names each slot: "player", "null" (closed), "0" (the player's own), or "chain-monster": that hero
// if the player has it, else that monster.
std::vector<Slot> slotsOf(Call& call, const Value& task)
{
    const Heroes heroes(call);
    std::vector<std::string> plan = split(task["npcHelper"].toText(), ",");
    // A short plan is filled up with empty entries, which are treated like "0", the player's own
    // choice.
    plan.resize(Heroes::kSlotCount);
    // Tells whether the plan itself places this unit somewhere. The dash after the number makes
    // the match exact: 60000 does not match an entry that begins with "600005-".
    const auto isFixed = [&](int unit) {
        const std::string name = unit == Heroes::kPlayer ? "player" : std::to_string(unit) + "-";
        return std::ranges::any_of(plan, [&](const std::string& entry) { return entry.starts_with(name); });
    };

    std::vector<Slot> slots;
    for (const std::string& entry : plan) {
        // Each pass adds exactly one slot, so the number of slots so far is also the index of the
        // place being filled.
        const int own = heroes.lineUp()[slots.size()];
        const auto ids = split(entry, "-");
        if (entry == "null")
            slots.push_back({Slot::kLocked});
        else if (entry == "player")
            slots.push_back({Slot::kMainCharacter});
        else if (const auto hero = ids.size() > 1 ? heroes.find(toInt(ids[0])) : std::nullopt; hero && !hero->isBusy())
            slots.push_back({Slot::kRequiredHero, hero->id});
        else if (ids.size() > 1)
            slots.push_back({Slot::kMonster, toInt(ids[1])});
        else if (own == Heroes::kNobody || isFixed(own))
            slots.push_back({Slot::kOwn});
        else
            slots.push_back(own == Heroes::kPlayer ? Slot{Slot::kMainCharacter} : Slot{Slot::kOwn, heroes.get(own).id});
    }
    return slots;
}

Team teamOf(Call& call, const std::vector<Slot>& slots)
{
    const Heroes heroes(call);
    // Kept apart from the team being changed: the main character may have to be copied from a
    // place that an earlier pass has already overwritten.
    const Team own = Team::ofPlayer(call);
    Team team = own;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].type == Slot::kMainCharacter)
            team.places[i] = own.places.at(heroes.slotOf(Heroes::kPlayer) - 1);
        else if (slots[i].type == Slot::kMonster)
            team.places[i] = Fighter::ofMonster(call.tables, slots[i].id);
        else if (slots[i].id != 0)
            team.places[i] = Fighter::ofHero(call.tables, heroes.get(slots[i].id));
        else
            team.places[i].reset();
    }
    return team;
}

Value storyConfig(Call& call)
{
    Value list;
    for (const Slot& slot : slotsOf(call, taskOf(call))) {
        list.push(Value::object(
            {{"type", std::to_string(slot.type)}, {"id", slot.id}, {"isNeed", slot.type > Slot::kOwn ? 1 : 0}}));
    }
    return record(kStoryConfig, {{"list", list}});
}

// The client opens a feature only at the very level that it belongs to, so no win may skip a level.
std::string withCappedExp(Call& call, const std::string& reward)
{
    const Role role(call);
    // Two levels up is the row whose cost must not be fully met, as that would mean a second
    // level-up.
    const Value& afterNext = call.tables.where("rolelevel", {{"level", role.level() + 2}});
    const int given = Reward(reward).amount("exp");
    if (afterNext.isMissing())
        return reward;
    // With 40 missing to the next level and 100 needed for the one after, at most 139 is given:
    // one level-up and 99 points towards the second.
    const int most = role.expToNextLevel() + afterNext["needExp"].toInt() - 1;
    // The leading semicolon ties the match to a whole item, so "coin#50;exp#200" under a limit of
    // 139 becomes "coin#50;exp#139".
    return replaceFirst(reward, fmt::format(";exp#{}", given), fmt::format(";exp#{}", std::min(given, most)));
}

std::string payWin(Call& call, const Value& task, const std::vector<Slot>& slots)
{
    std::vector<int> heroIds;
    for (const Slot& slot : slots) {
        // Only heroes are named to grant. Monsters that fill in have an id as well, but are not
        // the player's.
        if (slot.id != 0 && slot.type != Slot::kMonster)
            heroIds.push_back(slot.id);
    }
    const std::string reward = withCappedExp(call, task["income"].toText());
    grant(call, reward, heroIds);
    if (const int joining = task["joinHero"].toInt(); joining != 0)
        Heroes(call).add(joining);
    Campaign(call).endTask(task);
    // A boss win counts as two deeds, the fight won and the boss beaten.
    did(call, {Campaign::kFightWon, 1, task["id"].toInt()});
    if (task["taskType"].toInt() == kBossTask)
        did(call, {Campaign::kBossBeaten, 1, task["id"].toInt()});
    return reward;
}

Value startTask(Call& call)
{
    const Value& task = taskOf(call);
    const int taskId = task["id"].toInt();
    Campaign campaign(call);
    Role role(call);
    // A new player is thrown into the first fight without entering its round.
    if (taskId == kFirstFight && campaign.currentKey() == 0)
        campaign.enter(task["roundId"].toInt(), task["diffiLev"].toInt());
    // Checked after the first fight has entered its round, since before that there is no run.
    // Deployments have their own request and cannot be fought.
    if (!campaign.isOpen(task) || task["taskType"].toInt() == kDeployTask)
        throw Refusal(kTaskNotOpen);
    role.reachInitState(Role::kPlaying);

    Waves waves(call, taskId);
    // Stamina is paid for the first wave only; a request that finds the waves under way carries on
    // with a fight already paid for.
    if (!waves.isUnderWay())
        role.pay(Meter::Stamina, task["actionCost"].toInt(), kNotEnoughStamina);
    // Taken after the payment but before the fight, so it shows the stamina spent and not yet the
    // reward.
    const Value meters = meterRecord(call);
    const std::vector<Slot> slots = slotsOf(call, task);
    const Value& round = call.tables.row("adventure_round", task["roundId"].toInt());
    Fight result = waves.fightNext(teamOf(call, slots), task["killNpc"].toText(),
        {.scenery = round["scenery"].toText(), .hasBossMusic = task["taskType"].toInt() == kBossTask});
    // A wave won with more to come pays nothing yet; the reward waits for the win that ends the
    // fight.
    if (result.isOver && result.isAWin)
        result.setIncome(payWin(call, task, slots));
    return Value::array({meters, record(kFightReport, {{"fightreport", result.record}})});
}

// The client lays the reply's members on the slots from the top, so the line-up must have no gaps.
Value fillLineUp(Call& call)
{
    Heroes heroes(call);
    heroes.fillLineUp();
    // Counts only the units met, from 1: for hero A, nobody, hero B it asks for A at 1 and B at 2.
    int slot = 0;
    for (const int unit : heroes.lineUp()) {
        if (unit != Heroes::kNobody)
            heroes.place(unit, ++slot);
    }
    return heroes.lineUpRows();
}

// `deployNeed` is the hero, the least level, the gender and the element; 0 asks for nothing.
bool fits(Call& call, const Hero& hero, const Value& task)
{
    std::vector<std::string> need = split(task["deployNeed"].toText(), ",");
    // Makes need[3] readable even when the text names fewer conditions.
    need.resize(4);
    const int wanted = toInt(need[0]);
    const int element = toInt(need[3]);
    // The wanted number is compared with the skin when idtype is 0, otherwise with the hero's id.
    return (wanted <= 0 || wanted == (task["idtype"].toInt() == 0 ? hero.skinId : hero.id))
        && hero.level >= toInt(need[1]) && (element <= 0 || element == hero.tableRow(call.tables)["fiveElem"].toInt());
}

Value deploy(Call& call)
{
    const Value& task = taskOf(call);
    Campaign campaign(call);
    // A count of 0 or more means that the task has been deployed to already, so a second hero is
    // refused.
    if (!campaign.isOpen(task) || task["taskType"].toInt() != kDeployTask || campaign.deployCount(task) >= 0)
        throw Refusal(kTaskNotOpen);
    // A hero that the player does not have gets the same answer as an unfit one.
    const Hero hero = Heroes(call).get(call.number("heroID"), kHeroUnfit);
    if (hero.isBusy() || !fits(call, hero, task))
        throw Refusal(kHeroUnfit);
    // The stationed hero is handed over by its skin, not by its id.
    campaign.station(task, hero.skinId);
    return record(kStationed);
}

Value withdraw(Call& call)
{
    if (!Campaign(call).withdraw(call.number("heroID")))
        throw Refusal(kHeroUnfit);
    return record(kWithdrawn);
}

Value finishDeployment(Call& call)
{
    const Value& task = taskOf(call);
    Campaign campaign(call);
    // Compares the count reached with the one needed: with needCount 3, a count of 2 is refused.
    if (!campaign.isOpen(task) || campaign.deployCount(task) < task["needCount"].toInt())
        throw Refusal(kNotAllowed);
    campaign.endTask(task);
    grant(call, task["income"].toText());
    return Value::array({record(kDeployFinished), incomeRecord(task["income"].toText()),
        offerLottery(call, LotteryType::Campaign), balanceRecord(call)});
}

Value chooseHero(Call& call)
{
    Heroes heroes(call);
    const int heroId = call.number("heroID");
    // The choice belongs to one task, and its round must be open at difficulty 1.
    if (call.number("taskID") != kThirdHeroTask || std::ranges::count(kThirdHeroes, heroId) == 0
        || Campaign(call).best(taskOf(call)["roundId"].toInt(), 1) == Campaign::kLocked)
        throw Refusal(kNoSuchChoice);
    // Owning any of the three rules out another choice, which makes this a single pick however
    // often it is asked for.
    if (std::ranges::any_of(kThirdHeroes, [&](int id) { return heroes.find(id).has_value(); }))
        throw Refusal(kChosenAlready);
    heroes.add(heroId);
    return record(kHeroJoined);
}

// Ties the request names to the handlers. Withdrawing goes by the hero alone, without the task.
const Method kStartTask("adv_startTask", {"taskID"}, &startTask);
const Method kStory("adv_storyConfig", {"taskID"}, &storyConfig);
const Method kFill("adv_repairFightPosition", {}, &fillLineUp);
const Method kDeploy("adv_deployTask", {"taskID", "heroID"}, &deploy);
const Method kWithdraw("adv_giveupTask", {"heroID"}, &withdraw);
const Method kFinishTask("adv_finishTask", {"taskID"}, &finishDeployment);
const Method kChoose("adv_chooseChamp", {"taskID", "heroID"}, &chooseHero);
} // namespace
} // namespace vaq::server
