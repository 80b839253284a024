// The goddess's favour: an offering at most once an interval adds a drawn amount of favour, filling a level pays
// that level's prize, and a whole day without an offering costs some favour.
#include "base/Text.h"
#include "server/model/Days.h"
#include "server/model/Events.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"

namespace vaq::server {
namespace {

// Both methods and the tag build a Goddess, whose constructor sets up a first state, puts stored
// times right and charges the idle days before anything is read. An offering is then taken only if
// the goddess is neither at the top nor resting. The state is kept for the player without a run
// number, so level and favour carry on from week to week.
constexpr int kEvent = 11; // of `activ_status_config`
constexpr int kState = 2801;
constexpr int kCounted = 2802;
constexpr int kPrizePaid = 2803;
constexpr int kTooSoon = 2804;
constexpr int kAtTop = 2805;

class Goddess {
public:
    explicit Goddess(Call& call)
        : call_(call)
        , state_(call.state("goddess"))
    {
        requireEventOpen(call, kEvent);
        // A first visit counts from today, so it is charged no idle days.
        if (!state_.has("level")) {
            state_.set("level", 1);
            state_.set("day", call.day());
        }
        // A last offering ahead of the clock would make the difference in isResting() negative and
        // keep her resting until the clock caught up.
        if (state_.has("last"))
            startNoLaterThanNow(call, state_, "last");
        isNewDay(call, state_, "day"); // for a day that a clock far ahead stored, brought back
        // Comes last because it reckons from the day that the steps above set or bring back.
        forgetIdleDays();
    }

    int level() const { return state_["level"].toInt(); }
    int exp() const { return state_["exp"].toInt(); }
    const Value& row() const { return call_.tables.where("activ_goddess", {{"level", level()}}); }
    int maxExp() const { return row()["needExp"].toInt(); }
    bool isAtTop() const
    {
        // Both are needed: the last level still takes offerings until its favour is full.
        return exp() >= maxExp() && call_.tables.where("activ_goddess", {{"level", level() + 1}}).isMissing();
    }
    bool isResting() const
    {
        return state_.has("last") && call_.now - state_["last"].toInt64() < row()["intervalTime"].toInt64();
    }

    /// Answers the prize paid, or the empty text.
    std::string offer()
    {
        // A text such as "5,10" gives the two bounds of the draw; a lone "8" serves as both.
        const auto range = split(row()["increaseExp"].toText(), ",");
        const int gain = call_.chance.between(toInt(range.at(0)), toInt(range.at(range.size() > 1 ? 1 : 0)));
        state_.set("last", call_.now);
        if (isNewDay(call_, state_, "day"))
            state_.set("day", call_.day());
        const int reached = exp() + gain;
        if (reached < maxExp()) {
            state_.set("exp", reached);
            return {};
        }
        // Read before the level changes, since row() follows level() and would name the next
        // level's prize.
        const std::string prize = row()["props"].toText();
        if (call_.tables.where("activ_goddess", {{"level", level() + 1}}).isMissing()) {
            // Full favour at the last level is what makes isAtTop() true from now on.
            state_.set("exp", maxExp());
        } else {
            state_.set("level", level() + 1);
            // What goes beyond the need is lost: 95 + 10 against a need of 100 starts the next
            // level at 0, not 5.
            state_.set("exp", 0);
        }
        return prize;
    }

    Value record(int code, const std::string& reward = {}) const
    {
        Value fields = Value::object({{"level", level()}, {"exp", exp()}, {"maxExp", maxExp()}});
        if (code == kPrizePaid)
            fields.set("reward", reward);
        fields.set("msg", code);
        return fields;
    }

private:
    void forgetIdleDays()
    {
        // Neither the stored day nor today counts: from day 10 to day 13 two days were idle. With
        // a loss of 5 a day, a favour of 8 falls to 0, and the level stays.
        const int64_t idle = call_.day() - state_["day"].toInt64() - 1;
        if (idle > 0 && !isAtTop())
            state_.set("exp", std::max<int64_t>(0, exp() - idle * row()["lossExp"].toInt64()));
        // Storing yesterday keeps a second call today from charging the same days again, while
        // today is still charged later if it passes without an offering. At the top the day moves
        // too, though nothing is lost.
        if (idle > 0)
            state_.set("day", call_.day() - 1);
    }

    Call& call_;
    Value& state_;
};

Value getInfo(Call& call)
{
    return Goddess(call).record(kState);
}

Value operate(Call& call)
{
    Goddess goddess(call);
    if (goddess.isAtTop())
        return server::record(kAtTop);
    if (goddess.isResting())
        return server::record(kTooSoon);
    const std::string prize = goddess.offer();
    if (prize.empty())
        return goddess.record(kCounted);
    grant(call, prize);
    return Value::array({goddess.record(kPrizePaid, prize), balanceRecord(call)});
}

const Method kGetInfo("activ_goddess_getInfo", {}, &getInfo);
const Method kOperate("activ_goddess_operate", {}, &operate);

// "!" while an offering would be taken.
const OnEventTags kTag([](Call& call, EventTags& tags) {
    if (!isEventOpen(call, kEvent))
        return;
    const Goddess goddess(call);
    tags[kEvent] = !goddess.isAtTop() && !goddess.isResting() ? -1 : 0;
});

} // namespace

} // namespace vaq::server
