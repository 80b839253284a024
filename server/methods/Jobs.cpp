// Hero jobs: the slots, heroes sent to work for a time, their pay and their standing in each job.
#include "base/Durations.h"
#include "base/Text.h"
#include "server/model/Days.h"
#include "server/model/Heroes.h"
#include "server/model/Inbox.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {
constexpr int kStopped = 602;
constexpr int kUnlocked = 603;
constexpr int kStarted = 606;
constexpr int kSlotRefused = 607;
constexpr int kCollected = 609;
constexpr int kNotFinished = 610;
constexpr int kNothingFinished = 612;

// Values of `openFactor`.
constexpr int kByLevel = 1;
constexpr int kByCash = 2;
constexpr int kByVip = 3;

constexpr int kDurations = 5;

/// The longest that a job of that kind and duration lasts, at any standing.
int64_t longestMs(Call& call, const Value& job)
{
    // Rows of the same job and duration differ by standing, and the longest time among them is
    // taken. The result stays 0 when no row matches, which jobsOf() takes as no limit to hold the
    // job to.
    int64_t longest = 0;
    for (const Value& row : call.tables.rows("jobincome")) {
        if (row["id"].toInt64() == job["jobid"].toInt64() && row["gridNumber"].toInt() == job["grid"].toInt())
            longest = std::max(longest, row["spendTime"].toInt64() * kSecondMs);
    }
    return longest;
}

/// The player's part: `fields`, the open slots, and `running`, one entry a hero at work. A job that a clock moved back
/// has put further off than it lasts ends within that from now.
Value& jobsOf(Call& call)
{
    Value& jobs = call.state("jobs");
    // Without a list of running jobs there is nothing to put right.
    if (!jobs["running"].isArray())
        return jobs;
    for (Value& job : jobs.edit("running").editItems()) {
        const int64_t end = job["end"].toInt64();
        const int64_t longest = longestMs(call, job);
        // A wait that agrees with the stored end needs no change. If the end lies 10 hours off but
        // the job lasts 2 at most, the wait comes out shorter and the hero is brought into line
        // below.
        if (longest == 0 || waitLeft(call, job, "end", longest) >= end - call.now)
            continue;
        Heroes heroes(call);
        if (auto hero = heroes.find(job["champid"].toInt())) {
            // The hero keeps its own copy of the end, so it has to follow the job's entry, which
            // is read again here after the correction.
            hero->stateEnd = job["end"].toInt64();
            heroes.save(*hero);
        }
    }
    return jobs;
}

/// Slots that a level opens need no request.
std::vector<int> openSlots(Call& call)
{
    Value& jobs = jobsOf(call);
    const int level = Role(call).level();
    for (const Value& slot : call.tables.rows("jobfield")) {
        const bool isOpen = std::ranges::count(jobs["fields"].items(), slot["id"]) > 0;
        // A slot opened by level is stored the first time this runs at that level; unlock() adds
        // the paid and VIP ones to the same list. The isOpen test keeps an id from being stored
        // twice.
        if (!isOpen && slot["openFactor"].toInt() == kByLevel && level >= slot["param"].toInt())
            jobs.edit("fields").push(slot["id"]);
    }
    std::vector<int> ids;
    for (const Value& id : jobs["fields"].items())
        ids.push_back(id.toInt());
    return ids;
}

int64_t remainingMs(Call& call, const Value& job)
{
    // A job past its end has 0 left. It stays in `running` until it is collected, and takes up a
    // slot until then.
    return std::max<int64_t>(0, job["end"].toInt64() - call.now);
}

int finishedCount(Call& call)
{
    return static_cast<int>(std::ranges::count_if(
        jobsOf(call)["running"].items(), [&](const Value& job) { return remainingMs(call, job) == 0; }));
}

Value info(Call& call)
{
    Value fields = Value::array();
    for (const int id : openSlots(call))
        fields.push(id);
    const Heroes heroes(call);
    Value champions = Value::array();
    for (const Hero& hero : heroes.all())
        champions.push(heroes.row(hero));
    Value running = Value::array();
    for (const Value& job : jobsOf(call)["running"].items()) {
        running.push(Value::object({{"champid", job["champid"].toInt()}, {"jobid", job["jobid"].toInt()},
            {"remsecs", remainingMs(call, job) / kSecondMs}, {"income", job["income"]}}));
    }
    return Value::object({{"fieldCount", fields}, {"champList", champions}, {"info", running}});
}

const Value& incomeRow(Call& call, int jobId, int level, int duration)
{
    return call.tables.where("jobincome", {{"id", jobId}, {"level", level}, {"gridNumber", duration}});
}

Value start(Call& call)
{
    const int jobId = call.number("jobID");
    const int duration = call.number("index");
    // The durations are numbered 0 to 4.
    if (duration < 0 || duration >= kDurations)
        throw Refusal(kBadRequest);
    std::vector<std::string> ids = split(call.text("champID"), ",");
    // Stray commas are harmless: "12,,15," gives the heroes 12 and 15.
    std::erase(ids, "");
    const size_t free = openSlots(call).size() - jobsOf(call)["running"].items().size();
    // The whole group must fit. With four open slots and three jobs in `running`, finished ones
    // included, one hero can go and a pair is refused before any hero is changed.
    if (ids.empty() || ids.size() > free)
        throw Refusal(kSlotRefused);
    Heroes heroes(call);
    for (const std::string& id : ids) {
        // Each hero is read afresh and saved within its own pass, so an id listed twice finds its
        // hero already at work the second time and is refused.
        Hero hero = heroes.get(toInt(id));
        const Value& row = incomeRow(call, jobId, hero.jobs[jobId].level, duration);
        if (hero.isBusy() || row.isMissing())
            throw Refusal(kSlotRefused);
        hero.state = jobId;
        hero.stateEnd = call.now + row["spendTime"].toInt64() * kSecondMs;
        heroes.save(hero);
        // The pay is copied from the table row into the entry, so what the hero brings home is
        // settled by its standing at the start, whatever happens to that standing later.
        jobsOf(call).edit("running").push(Value::object({{"champid", hero.id}, {"skinId", hero.skinId},
            {"jobid", jobId}, {"grid", duration}, {"end", hero.stateEnd}, {"income", row["income"]},
            {"champExpInc", row["champExpInc"]}, {"jobExpInc", row["champJobExpInc"]}}));
    }
    return record(kStarted);
}

/// Frees the hero of a running job; answers the job's entry.
Value release(Call& call, int heroId)
{
    Value::Items& running = jobsOf(call).edit("running").editItems();
    // The id may be the hero's own or that of its skin; from here on the entry's `champid` names
    // the hero.
    const auto found = std::ranges::find_if(
        running, [&](const Value& job) { return job["champid"].toInt() == heroId || job["skinId"].toInt() == heroId; });
    if (found == running.end())
        throw Refusal(kNotAllowed);
    // Copied before the erase, which would leave a reference into the list dangling.
    const Value job = *found;
    running.erase(found);
    Heroes heroes(call);
    Hero hero = heroes.get(job["champid"].toInt());
    hero.state = Hero::kFree;
    hero.stateEnd = 0;
    heroes.save(hero);
    return job;
}

/// Pays a finished job: its reward, the hero's experience and its standing in the job. Answers the hero's experience.
int pay(Call& call, const Value& job)
{
    // The hero experience of the reward is the working hero's, not the line-up's.
    grant(call, job["income"].toText(), {job["champid"].toInt()});
    Heroes heroes(call);
    // Read after the grant, which may already have given this hero experience; saving a copy taken
    // earlier would undo that.
    Hero hero = heroes.get(job["champid"].toInt());
    const int jobId = job["jobid"].toInt();
    hero.addExp(call.tables, job["champExpInc"].toInt());
    Hero::Job& standing = hero.jobs[jobId];
    standing.exp += job["jobExpInc"].toInt();
    // One payment can raise several levels. With 400 points at level 1, and levels that need 100
    // and 250, the hero reaches level 3 with 50 left. At the last level the points go on adding
    // up.
    for (;;) {
        const Value& level = call.tables.where("job", {{"id", jobId}, {"level", standing.level}});
        const bool hasNext = !call.tables.where("job", {{"id", jobId}, {"level", standing.level + 1}}).isMissing();
        if (!hasNext || standing.exp < level["needExp"].toInt())
            break;
        standing.exp -= level["needExp"].toInt();
        ++standing.level;
    }
    heroes.save(hero);
    return job["champExpInc"].toInt() + Reward(job["income"].toText()).amount("c_exp");
}

bool isFinished(Call& call, int heroId)
{
    return std::ranges::any_of(jobsOf(call)["running"].items(),
        [&](const Value& job) { return job["champid"].toInt() == heroId && remainingMs(call, job) == 0; });
}

Value finish(Call& call)
{
    // `jobID` carries the hero's id here, not that of a job.
    const int heroId = call.number("jobID");
    if (!isFinished(call, heroId))
        throw Refusal(kNotFinished);
    // The entry leaves the list before it is paid, so a second request finds no finished job and
    // cannot be paid again.
    const Value job = release(call, heroId);
    pay(call, job);
    std::string income = job["income"].toText();
    // For the reply only: pay() has already given this experience. A champExpInc of 50 appends
    // ";c_exp#50" to the income shown.
    if (const int exp = job["champExpInc"].toInt(); exp > 0)
        income += ";c_exp#" + std::to_string(exp);
    return Value::array({record(kCollected), Value::object({{"income", income}}), balanceRecord(call)});
}

Value stop(Call& call)
{
    const int heroId = call.number("champID");
    if (isFinished(call, heroId))
        throw Refusal(kNotAllowed); // a finished job is collected, not stopped
    // The entry is dropped without going through pay(), so a job broken off early earns nothing.
    release(call, heroId);
    return record(kStopped);
}

Value unlock(Call& call)
{
    // `jobID` names a slot here.
    const Value& slot = call.tables.row("jobfield", call.number("jobID"));
    // Slots that the role's level has opened are stored by this call first, so they count as open
    // already and are refused below.
    const std::vector<int> open = openSlots(call);
    if (std::ranges::count(open, slot["id"].toInt()) > 0)
        throw Refusal(kNotAllowed);
    Role role(call);
    const int param = slot["param"].toInt();
    switch (slot["openFactor"].toInt()) {
    // `param` is a price in this case; for a VIP slot it is the level to have reached, and nothing
    // is charged.
    case kByCash: role.pay(Currency::Cash, param); break;
    case kByVip:
        if (role.vipLevel() < param)
            throw Refusal(kNotAllowed);
        break;
    default: throw Refusal(kNotAllowed); // a level opens its slot by itself
    }
    jobsOf(call).edit("fields").push(slot["id"]);
    return record(kUnlocked, {{"cash", role.amount(Currency::Cash)}});
}

Value finishBatch(Call& call)
{
    // Finished jobs are copied out first, because release() erases from the very list that is
    // walked here.
    std::vector<Value> done;
    for (const Value& job : jobsOf(call)["running"].items()) {
        if (remainingMs(call, job) == 0)
            done.push_back(job);
    }
    if (done.empty())
        throw Refusal(kNothingFinished);
    int coins = 0;
    Value heroes = Value::array();
    Value items = Value::array();
    for (const Value& job : done) {
        release(call, job["champid"].toInt());
        const Reward reward(job["income"].toText());
        // The sums and lists in this loop are for the reply; pay() does the granting.
        coins += reward.amount("coin");
        const int exp = pay(call, job);
        heroes.push(Value::object({{"skinId", job["skinId"].toInt()}, {"exp", exp}}));
        for (const char* type : {"card", "cash", "dice", "reddice"}) {
            // Listed job by job without adding up, so two jobs that both bring cards give two
            // entries of that type.
            if (const int amount = reward.amount(type); amount > 0)
                items.push(Value::object({{"Type", type}, {"num", amount}}));
        }
        for (const Reward::Item& item : reward.items)
            items.push(Value::object({{"Type", "obj"}, {"num", item.num}, {"id", item.id}}));
    }
    return Value::object({{"msg", kCollected}, {"coinInc", coins}, {"expInc", heroes}, {"objInc", items},
        {"coin", Role(call).amount(Currency::Coin)}});
}

// Jobs open with the level of their first slot; before that no slot is idle.
const OnPlayerStatus kIdleSlots([](Call& call, Value& status) {
    // Leaves freeJob at the 0 that the status reply starts with.
    if (Role(call).level() < call.tables.rows("jobfield").front()["param"].toInt())
        return;
    status.set("freeJob", static_cast<int>(openSlots(call).size() - jobsOf(call)["running"].items().size()));
});

// The badge counts jobs that are done and wait to be collected, not those still running.
const OnPlayerInfo kBadge([](Call& call, Value& info) { info.edit("marker").set("jobCount", finishedCount(call)); });

const Method kInfo("job_info", {}, &info);
const Method kStart("job_start", {"jobID", "champID", "index"}, &start);
const Method kFinish("job_finish", {"jobID"}, &finish);
const Method kStop("job_stop", {"champID"}, &stop);
const Method kUnlock("job_unlock", {"jobID"}, &unlock);
const Method kFinishBatch("job_finishBatch", {}, &finishBatch);
} // namespace
} // namespace vaq::server
