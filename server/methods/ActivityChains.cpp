// The two task chains of the hall: one task at a time, each with its reward and some with a stage prize besides.
// Both chains run for a week; a new week starts them again from the first task.
#include "server/methods/EventRuns.h"
#include "server/methods/LevelRanks.h"
#include "server/model/Deeds.h"
#include "server/model/Events.h"
#include "server/model/Items.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

constexpr int kChainRecord = 10;
constexpr int kRunDays = 7;

// Task types.
constexpr int kRankTask = 8;
constexpr int kHandInTask = 9;

// Task states.
constexpr int kInProgress = 0;
// Reached, with the reward still to be taken.
constexpr int kDone = 1;
constexpr int kRewarded = 2;

// The `state` of an action's reply.
constexpr int kSucceeded = 1;
constexpr int kLacking = 2; ///< gold for a fast completion, items for a hand-in, an unfinished task for a stage prize
constexpr int kNotNow = 3; ///< not the current task, or not in a state for this
constexpr int kAlreadyDone = 4;

// One of the two chains. The number is matched against the `chain` column of `activ_task`, and the
// part names where the player's place in the chain is kept.
struct Chain {
    int number;
    int event; ///< its row of `activ_status_config`
    const char* part;
};
constexpr Chain kFirst{1, 17, "taskChain1"};
constexpr Chain kSecond{2, 20, "taskChain2"};

// One player's place in one chain, built anew for each request. The stored state holds the index
// of the current task, whether its reward is taken, whether its items are handed in, the deed
// count at its start, and the stage prizes taken. Changes go straight into that state through a
// reference. Conditions are tested by the callers: finishCurrent, handIn and takeStagePrize change
// the state unasked.
class ChainState {
public:
    ChainState(Call& call, const Chain& chain)
        : call_(call)
        , run_(currentRun(call, kRunDays))
        , state_(runState(call, chain.part, run_))
    {
        requireEventOpen(call, chain.event);
        // The index counts into this vector, so the order of the table's rows is the order of the
        // tasks, and moving a row would change which task a stored index means.
        for (const Value& row : call.tables.rows("activ_task")) {
            if (row["chain"].toInt() == chain.number)
                tasks_.push_back(&row);
        }
        // A state without an index has not been started. Its first task begins at this first look,
        // so deeds done before it do not count.
        if (!state_.has("index"))
            begin(0);
    }

    int index() const { return state_["index"].toInt(); }
    // The checked access throws when the index lies outside the tasks, as it would for a chain
    // with no rows.
    const Value& current() const { return *tasks_.at(index()); }
    bool isCurrent(int64_t taskId) const { return current()["id"].toInt64() == taskId; }

    // Follows from the index alone except for the current task. With index 2, tasks 0 and 1 are
    // rewarded and task 3 is in progress, whatever the player has done towards it.
    int stateAt(size_t i) const
    {
        if (static_cast<int>(i) < index())
            return kRewarded;
        if (static_cast<int>(i) > index())
            return kInProgress;
        // Set by the last task alone, since for the others the index moves on instead.
        if (state_["rewarded"].toBool())
            return kRewarded;
        return isReached() ? kDone : kInProgress;
    }
    int currentState() const { return stateAt(index()); }

    /// Rewards that wait to be taken: the current task's and the stage prizes of finished tasks.
    int waiting() const
    {
        // A current task that is done can count twice, once for its reward and once for its stage
        // prize, as the two are taken separately.
        int count = currentState() == kDone ? 1 : 0;
        for (size_t i = 0; i < tasks_.size(); ++i) {
            const Value& task = *tasks_[i];
            count += !task["progressShowIncome"].toText().empty() && stateAt(i) != kInProgress
                    && !hasTakenStagePrize(task["id"].toInt64())
                ? 1
                : 0;
        }
        return count;
    }

    int progress() const
    {
        const Value& task = current();
        switch (task["type"].toInt()) {
        case kRankTask: return levelRankOf(call_);
        case kHandInTask: return state_["handedIn"].toBool() ? task["needCount"].toInt() : 0;
        default:
            // Counts deeds since the task began, capped at the target. With a base of 12 and a
            // target of 5, a total of 15 gives 3 and a total of 20 gives 5.
            return static_cast<int>(std::min<int64_t>(
                task["needCount"].toInt64(), deedTotal(call_, task["deed"].toText()) - state_["base"].toInt64()));
        }
    }

    /// Its reward is taken: the next task begins, or the chain is over.
    void finishCurrent()
    {
        // After the last task the index stays where it is, so that current() still finds a row and
        // the finished chain can be shown.
        if (index() + 1 < static_cast<int>(tasks_.size()))
            begin(index() + 1);
        else
            state_.set("rewarded", true);
    }

    // Marks the task as reached; the caller takes the items from the bag.
    void handIn() { state_.set("handedIn", true); }
    bool hasTakenStagePrize(int64_t taskId) const
    {
        return std::ranges::count(state_["stagePrizes"].items(), Value(taskId)) > 0;
    }
    void takeStagePrize(int64_t taskId) { state_.edit("stagePrizes").push(taskId); }

    Value info() const
    {
        Value configs = Value::array();
        for (size_t i = 0; i < tasks_.size(); ++i) {
            const Value& task = *tasks_[i];
            const bool isOwn = static_cast<int>(i) == index();
            // A rank task's target is a rank and no amount, so once it is past it shows 0 rather
            // than a full count.
            const int done = task["type"].toInt() == kRankTask ? 0 : task["needCount"].toInt();
            configs.push(Value::object({{"id", task["id"]}, {"name", task["name"]}, {"content", task["content"]},
                {"comment", task["comment"]}, {"type", task["type"]}, {"needCount", task["needCount"]},
                {"param", task["param"]}, {"progress", isOwn ? progress() : (stateAt(i) == kRewarded ? done : 0)},
                {"state", stateAt(i)}, {"fastCompleteNeedCash", task["fastCompleteNeedCash"]},
                {"showIncome", task["showIncome"]}, {"progressShowIncome", task["progressShowIncome"]},
                {"receivedProgressPrize", hasTakenStagePrize(task["id"].toInt64()) ? 1 : 0}}));
        }
        const Value& task = current();
        // -1 stands for a task that asks for no items, as 0 would mean that the player holds none.
        const int held = task["type"].toInt() == kHandInTask ? Bag(call_).count(task["param"].toInt()) : -1;
        return record(kChainRecord,
            {{"time", run_.msLeft(call_)},
                {"nowTask", Value::object({{"taskId", task["id"]}, {"propNum", held}, {"state", currentState()}})},
                {"configs", configs}});
    }

    // Sets `at` to the task's index in the chain, for use with stateAt. When the result is null,
    // `at` equals the number of tasks and is no valid index.
    const Value* find(int64_t taskId, size_t& at) const
    {
        for (at = 0; at < tasks_.size(); ++at) {
            if ((*tasks_[at])["id"].toInt64() == taskId)
                return tasks_[at];
        }
        return nullptr;
    }

private:
    bool isReached() const
    {
        const Value& task = current();
        // A better rank is a smaller number, so the comparison is turned round: with a target of
        // 10, rank 3 has reached it and rank 11 has not.
        if (task["type"].toInt() == kRankTask)
            return progress() <= task["needCount"].toInt();
        return progress() >= task["needCount"].toInt();
    }

    // Resets what belongs to the current task and leaves `stagePrizes` alone, so that prizes of
    // earlier tasks can still be taken later and not twice.
    void begin(int i)
    {
        state_.set("index", i);
        state_.set("rewarded", false);
        state_.set("handedIn", false);
        // The new task's own deed is measured here, so what was done during earlier tasks does not
        // count towards it.
        state_.set("base", deedTotal(call_, (*tasks_.at(i))["deed"].toText()));
    }

    Call& call_;
    // Must stay declared before `state_`, whose initializer uses it: members are initialized in
    // the order of their declaration.
    EventRun run_;
    Value& state_;
    // Points to rows that the call's tables own.
    std::vector<const Value*> tasks_;
};

Value answer(int state, const std::string& income = {})
{
    return record(kChainRecord, {{"state", state}, {"income", income}});
}

// Grants the current task's reward and moves the chain on. The callers have checked the task's
// state and read `income` before the index changes, so it is the finished task's.
Value rewarded(Call& call, ChainState& chain, const std::string& income)
{
    grant(call, income);
    chain.finishCurrent();
    return answer(kSucceeded, income);
}

// A repeated claim gets kNotNow: the index has moved to another task, or the last one already
// counts as rewarded.
Value receive(Call& call, const Chain& which)
{
    ChainState chain(call, which);
    if (!chain.isCurrent(call.id("taskId")) || chain.currentState() != kDone)
        return answer(kNotNow);
    return rewarded(call, chain, chain.current()["showIncome"].toText());
}

// Buys the reward of an unfinished task, of whatever type. A task that is done is refused, so
// nobody pays for what can be taken free. The task then lies behind the index and counts as
// rewarded, which also opens its stage prize.
Value fastComplete(Call& call, const Chain& which)
{
    ChainState chain(call, which);
    if (!chain.isCurrent(call.id("taskId")) || chain.currentState() != kInProgress)
        return answer(kNotNow);
    Role role(call);
    const int price = chain.current()["fastCompleteNeedCash"].toInt();
    if (role.amount(Currency::Cash) < price)
        return answer(kLacking);
    role.pay(Currency::Cash, price);
    // The client takes the price off its own gold, and no balance that the frame adds to this reply.
    return rewarded(call, chain, chain.current()["showIncome"].toText());
}

// Unlike the reward, a stage prize may belong to an earlier task, so the task is looked up in the
// whole chain. Taking it does not move the chain on.
Value receiveProgress(Call& call, const Chain& which)
{
    ChainState chain(call, which);
    size_t at = 0;
    const Value* task = chain.find(call.id("taskId"), at);
    if (task == nullptr || (*task)["progressShowIncome"].toText().empty()
        || chain.hasTakenStagePrize((*task)["id"].toInt64()))
        return answer(kNotNow);
    if (chain.stateAt(at) == kInProgress)
        return answer(kLacking);
    const std::string income = (*task)["progressShowIncome"].toText();
    grant(call, income);
    chain.takeStagePrize((*task)["id"].toInt64());
    return answer(kSucceeded, income);
}

// Hands in the items and leaves the task done; its reward is then taken through receive.
Value commitProp(Call& call, const Chain& which)
{
    ChainState chain(call, which);
    const Value& task = chain.current();
    if (!chain.isCurrent(call.id("taskId")) || task["type"].toInt() != kHandInTask)
        return answer(kNotNow);
    // Without this test a second hand-in would take the items again.
    if (chain.currentState() != kInProgress)
        return answer(kAlreadyDone);
    Bag bag(call);
    const int need = task["needCount"].toInt();
    // Counted first, so that a shortage is answered with kLacking and nothing is taken.
    if (bag.count(task["param"].toInt()) < need)
        return answer(kLacking);
    bag.take(task["param"].toInt(), need, kNotAllowed);
    chain.handIn();
    return answer(kSucceeded);
}

const Method kInfo("task_getInfo", {}, [](Call& call) { return ChainState(call, kFirst).info(); });
const Method kInfo1("task_getInfo1", {}, [](Call& call) { return ChainState(call, kSecond).info(); });

// The actions name a task of either chain; its id tells which.
const Chain& chainOf(Call& call)
{
    const Value& task = call.tables.find("activ_task", call.id("taskId"));
    // Any chain number but the second's leads to the first chain, where an id that is not among
    // its tasks is answered with kNotNow.
    return task["chain"].toInt() == kSecond.number ? kSecond : kFirst;
}

const Method kReceive("task_receive", {"taskId"}, [](Call& call) { return receive(call, chainOf(call)); });
const Method kFast("task_fastComplete", {"taskId"}, [](Call& call) { return fastComplete(call, chainOf(call)); });
const Method kStage(
    "task_receiveProgress", {"taskId"}, [](Call& call) { return receiveProgress(call, chainOf(call)); });
const Method kHandIn("task_commitProp", {"taskId"}, [](Call& call) { return commitProp(call, chainOf(call)); });

// "!" while a reward of the chain waits to be taken.
const OnEventTags kTags([](Call& call, EventTags& tags) {
    for (const Chain* chain : {&kFirst, &kSecond}) {
        // The event is tested first because ChainState requires it to be open. Building one here
        // also starts a chain that has not begun, so working out the tags can fix the first task's
        // base.
        if (isEventOpen(call, chain->event))
            tags[chain->event] = ChainState(call, *chain).waiting() > 0 ? -1 : 0;
    }
});

} // namespace

} // namespace vaq::server
