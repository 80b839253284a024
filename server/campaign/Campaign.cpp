/*
 * Keeps a player's campaign in the state part "campaign": the best percentage by round and
 * difficulty, the key of the current run, and for each run its progress, ended tasks and stationed
 * heroes. enter() picks the current run, on which isOpen(), station() and endTask() then work,
 * while withdraw() and dropRun() may reach into another. A stationing is held twice, as a post in
 * the run and as state and stateEnd of the hero, so both have to change together.
 */
#include "server/campaign/Campaign.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "server/model/Heroes.h"

namespace vaq::server {
namespace {
constexpr int kRun = 704;
constexpr const char* kEnded = "E";

// At least one second, so that a task without deploySecs does not make deployCount() divide by
// zero.
int64_t msPerCount(const Value& task)
{
    return std::max(1, task["deploySecs"].toInt()) * kSecondMs;
}
} // namespace

Campaign::Campaign(Call& call)
    : call_(call)
    , state_(call.state("campaign"))
{
    // Done before anything reads a post: one that starts in the future would count 0 until the
    // clock had caught up with it.
    bringInPosts();
}

// A post that a clock moved back finds stationed later than now counts from now, as does the end shown for its hero.
void Campaign::bringInPosts()
{
    // Gathered first and edited afterwards, so that the runs do not change while they are walked
    // through.
    std::vector<std::pair<std::string, std::string>> late;
    for (const auto& [key, run] : state_["runs"].fields()) {
        for (const auto& [taskId, post] : run["stationed"].fields()) {
            if (post["since"].toInt64() > call_.now)
                late.emplace_back(key, taskId);
        }
    }
    if (late.empty())
        return;
    std::vector<std::pair<int, int64_t>> ends; // by hero
    for (const auto& [key, taskId] : late) {
        Value& post = state_.edit("runs").edit(key).edit("stationed").edit(taskId);
        post.set("since", call_.now);
        const Value& task = call_.tables.find("adventure_task", toInt(taskId));
        // With needCount 3 and deploySecs 600, the hero is shown as done 1,800,000 ms from now.
        ends.emplace_back(post["hero"].toInt(), call_.now + task["needCount"].toInt() * msPerCount(task));
    }
    Heroes heroes(call_);
    for (const auto& [heroId, end] : ends) {
        if (auto hero = heroes.find(heroId)) {
            hero->stateEnd = end;
            heroes.save(*hero);
        }
    }
}

int Campaign::storedBest(int roundId, int diffi) const
{
    return state_["best"][std::to_string(keyOf(roundId, diffi))].toInt();
}

int Campaign::best(int roundId, int diffi) const
{
    // A round that no other names as its next has no predecessor, so its first difficulty is open
    // from the start.
    const Value& before = call_.tables.where("adventure_round", {{"nextRoundId", roundId}});
    // Any pass of the round before, at difficulty 1, opens difficulty 1 here; each higher one
    // needs 100 at the difficulty below it in the same round.
    const bool isOpen = diffi == 1 ? before.isMissing() || storedBest(before["id"].toInt(), 1) > 0
                                   : storedBest(roundId, diffi - 1) >= kPerfect;
    return isOpen ? storedBest(roundId, diffi) : kLocked;
}

void Campaign::recordPass(int roundId, int diffi, int percent)
{
    // A result never falls: 45 after 60 keeps 60. A pass at 0 percent is kept as 1, since 0 means
    // not yet passed and would leave the next round locked.
    const int kept = std::max({storedBest(roundId, diffi), percent, 1});
    state_.edit("best").set(std::to_string(keyOf(roundId, diffi)), kept);
}

void Campaign::enter(int roundId, int diffi)
{
    // Comes first because best() would take an unknown round for one without a predecessor, and so
    // for open.
    call_.tables.row("adventure_round", roundId);
    if (diffi < 1 || diffi > kDifficulties || best(roundId, diffi) == kLocked)
        throw Refusal(kNotAllowed);
    // Only the key changes hands. The run left behind stays under its own key, and a new one reads
    // as progress 0 until something is written to it.
    state_.set("current", keyOf(roundId, diffi));
    state_.edit("lately").set(std::to_string(roundId), diffi);
}

void Campaign::dropRun(int key)
{
    // A copy, because withdraw() erases each post from the run during the loop. The run itself
    // goes last, as withdraw() still edits it.
    const Value stationed = editRun(key)["stationed"];
    for (const auto& [taskId, post] : stationed.fields())
        withdraw(post["hero"].toInt());
    state_.edit("runs").erase(std::to_string(key));
    if (key == currentKey())
        state_.erase("current");
}

Value Campaign::runRecord() const
{
    // The rows of this table have the run's key as their id, so round 12 at difficulty 3 is row
    // 123. Without a current run the key is 0.
    const Value& difficulty = call_.tables.find("adventure_round_diffi", currentKey());
    if (difficulty.isMissing())
        return record(kRun, {{"chapterid", -1}, {"roundid", -1}, {"diffi", -1}, {"progress", 0}});

    Value tasks = Value::object();
    Value heroes = Value::object();
    for (const auto& [taskId, unused] : run()["ended"].fields())
        tasks.edit(taskId).set("num", kEnded);
    for (const auto& [taskId, post] : run()["stationed"].fields()) {
        tasks.edit(taskId).set("num", deployCount(call_.tables.row("adventure_task", toInt(taskId))));
        heroes.set(taskId, post["hero"]);
    }
    const Value& round = call_.tables.row("adventure_round", difficulty["roundId"].toInt());
    return record(kRun,
        {{"chapterid", round["chapterId"]}, {"roundid", round["id"]}, {"diffi", difficulty["diffiLevel"]},
            {"progress", progress()}, {"taskinfo", tasks}, {"deployinfo", heroes}});
}

bool Campaign::isOpen(const Value& task) const
{
    return keyOf(task) == currentKey() && task["progressNeed"].toInt() <= progress() && !hasEnded(task["id"].toInt());
}

bool Campaign::hasPassedKeyPoint() const
{
    return std::ranges::any_of(run()["ended"].fields(), [this](const Value::Field& ended) {
        return call_.tables.find("adventure_task", toInt(ended.first))["isPassRound"].toInt() == 1;
    });
}

void Campaign::endTask(const Value& task)
{
    // Withdrawn before the task is marked as ended, so that the hero is free again and runRecord()
    // does not list the task as stationed too. The id is copied, since withdraw() erases the post
    // that holds it.
    if (const Value hero = run()["stationed"][task["id"].toText()]["hero"]; !hero.isMissing())
        withdraw(hero.toInt());
    // Nothing here asks whether the task is open, so that is for the caller to check with
    // isOpen(); ending it twice would add progressInc twice.
    const int reached = progress() + task["progressInc"].toInt();
    editRun(currentKey()).set("progress", reached).edit("ended").set(task["id"].toText(), true);
}

void Campaign::station(const Value& task, int skinId)
{
    Heroes heroes(call_);
    Hero hero = heroes.get(skinId);
    // The task's id as the hero's state is what later leads withdraw() to the task and its run.
    hero.state = task["id"].toInt();
    hero.stateEnd = call_.now + task["needCount"].toInt() * msPerCount(task);
    heroes.save(hero);
    editRun(currentKey())
        .edit("stationed")
        .set(task["id"].toText(), Value::object({{"hero", hero.skinId}, {"since", call_.now}}));
}

int Campaign::deployCount(const Value& task) const
{
    const Value& post = run()["stationed"][task["id"].toText()];
    if (post.isMissing())
        return -1;
    // Only full counts matter: 150 seconds after the start, at 60 seconds a count, gives 2. The
    // clamp to needCount is made in 64 bits, before the value is narrowed.
    const int64_t counted = (call_.now - post["since"].toInt64()) / msPerCount(task);
    return static_cast<int>(std::clamp<int64_t>(counted, 0, task["needCount"].toInt()));
}

bool Campaign::withdraw(int heroId)
{
    Heroes heroes(call_);
    Hero hero = heroes.get(heroId);
    // A hero who is not stationed has a state that is no task's id. Otherwise the task tells the
    // run, which need not be the current one.
    const Value& task = call_.tables.find("adventure_task", hero.state);
    if (task.isMissing())
        return false;
    editRun(keyOf(task)).edit("stationed").erase(task["id"].toText());
    hero.state = Hero::kFree;
    hero.stateEnd = 0;
    heroes.save(hero);
    return true;
}

} // namespace vaq::server
