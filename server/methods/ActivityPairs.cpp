// The hero-pair pages: a pair of `activ_single_cp` is lit while the player holds both of its heroes, lit pairs
// give points, and points pay the prizes of `activ_single_prize` one after another. The seasonal page is the
// same event under other codes, with prizes of its own.
#include "base/Text.h"
#include "server/methods/EventRuns.h"
#include "server/model/Events.h"
#include "server/model/Heroes.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"

namespace vaq::server {
namespace {

// Pairs works out the lit pairs and their points anew from the heroes held whenever it is built;
// only the list of prizes taken is stored, in the run's state. Both pages share this code and the
// same two tables, and a PairEvent tells them apart by event, state and reply codes.
constexpr int kRunDays = 7;

struct PairEvent {
    int event; ///< its row of `activ_status_config`
    // Names the page's own state, so a prize taken on one page does not count as taken on the
    // other.
    const char* part;
    int info;
    int taken;
    int tooFewPoints;
    int allTaken;
};
constexpr PairEvent kSingle{14, "pairsSingle", 3201, 3202, 3203, 3204};
constexpr PairEvent kSeasonal{18, "pairsSeasonal", 3601, 3602, 3603, 3604};

class Pairs {
public:
    Pairs(Call& call, const PairEvent& event)
        : call_(call)
        , run_(currentRun(call, kRunDays))
        , state_(runState(call, event.part, run_))
    {
        requireEventOpen(call, event.event);
        const Heroes heroes(call);
        for (const Value& pair : call.tables.rows("activ_single_cp")) {
            const auto ids = split(pair["heroId"].toText(), ",");
            // A row "12,34" gives the flags 1,0,0 when only hero 12 is held and 1,1,1 when both
            // are. A row with a single id is never lit.
            const bool left = heroes.find(toInt(ids.at(0))).has_value();
            const bool right = ids.size() > 1 && heroes.find(toInt(ids[1])).has_value();
            flags_.push(Value::array({left ? 1 : 0, right ? 1 : 0, left && right ? 1 : 0}));
            // Nothing is stored, so points drop again once a hero of a lit pair is gone.
            points_ += left && right ? pair["exp"].toInt() : 0;
        }
    }

    int points() const { return points_; }
    /// The first prize not taken; null when all are.
    const Value* nextPrize() const
    {
        // The table's order decides: a later prize has to wait until those before it are taken.
        for (const Value& prize : call_.tables.rows("activ_single_prize")) {
            if (std::ranges::count(state_["taken"].items(), prize["id"]) == 0)
                return &prize;
        }
        return nullptr;
    }
    // Points are compared, not spent: 30 points pay a prize that needs 10 and then one that needs
    // 25.
    bool canTake() const { return nextPrize() != nullptr && points_ >= (*nextPrize())["needExp"].toInt(); }
    // Needs a prize to be left; the free take() checks that first.
    void take() { state_.edit("taken").push((*nextPrize())["id"]); }

    Value record(int code) const
    {
        // Once all are taken the last prize stays on show, with state 0. The prize table must
        // therefore have at least one row.
        const Value& shown = nextPrize() ? *nextPrize() : call_.tables.rows("activ_single_prize").back();
        return server::record(code,
            {{"count", shown["needExp"]}, {"exp", points_}, {"state", canTake() ? 1 : 0},
                {"showIcon", shown["showIcon"].toText()}, {"time", run_.msLeft(call_)}});
    }
    Value info(int code) const { return record(code).set("cp", flags_); }

private:
    Call& call_;
    EventRun run_;
    Value& state_;
    Value flags_ = Value::array();
    int points_ = 0;
};

Value take(Call& call, const PairEvent& event)
{
    Pairs pairs(call, event);
    if (pairs.nextPrize() == nullptr)
        return server::record(event.allTaken);
    if (!pairs.canTake())
        return server::record(event.tooFewPoints);
    // Copied before pairs.take(), after which nextPrize() is already the following one. The reply
    // thus shows the next prize beside the reward just paid.
    const std::string reward = (*pairs.nextPrize())["income"].toText();
    pairs.take();
    grant(call, reward);
    return Value::array({pairs.record(event.taken).set("reward", reward), balanceRecord(call)});
}

const Method kInfo("activ_single_getInfo", {}, [](Call& call) { return Pairs(call, kSingle).info(kSingle.info); });
const Method kTake("activ_single_getPrize", {}, [](Call& call) { return take(call, kSingle); });
const Method kSeasonalInfo(
    "activ_christmas_getInfo", {}, [](Call& call) { return Pairs(call, kSeasonal).info(kSeasonal.info); });
const Method kSeasonalTake("activ_christmas_getPrize", {}, [](Call& call) { return take(call, kSeasonal); });

// "!" while a prize may be taken.
const OnEventTags kTags([](Call& call, EventTags& tags) {
    for (const PairEvent* event : {&kSingle, &kSeasonal}) {
        // Asked first because building a Pairs requires the event to be open.
        if (isEventOpen(call, event->event))
            tags[event->event] = Pairs(call, *event).canTake() ? -1 : 0;
    }
});

} // namespace

} // namespace vaq::server
