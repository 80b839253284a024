// Skill enlightenment: a hero's skill may rise one level by a drawn chance, with a few free tries a day and gold
// after them. It runs for six days of each week; the seventh it rests.
#include "base/Durations.h"
#include "server/methods/EventRuns.h"
#include "server/model/Days.h"
#include "server/model/Deeds.h"
#include "server/model/Events.h"
#include "server/model/Heroes.h"
#include "server/model/Records.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

// The three methods and the tag work through Enlightenment, which opens the player's stored state
// for the current run and starts the count of used tries afresh on a new day. chooseHero stores
// which hero is on show, and info() lists the odds and price of that hero's skills. raiseSkill
// checks the request first, then spends a free try or gold, then draws, and saves the hero only
// when the draw succeeds.
constexpr int kInfo = 3501;
constexpr int kStatus = 2502;
constexpr int kResult = 3502;

constexpr int kEvent = 16; // of `activ_status_config`
constexpr int kRunDays = 7;
constexpr int kOpenDays = 6;
constexpr int kFreeTriesADay = 3;

struct Odds {
    int baseRate;
    int incRate;
    int cash;
};

// Harder and dearer with every level; each VIP level adds two points of chance.
Odds oddsOf(Call& call, int skillLevel)
{
    // The chance drops 12 points a level down to a floor of 10: level 2 gives 46, level 5 gives
    // 10, and level 6 stays at 10 instead of -2. The price has no ceiling: 50 at level 2, 95 at
    // level 5.
    return {std::max(10, 70 - 12 * skillLevel), 2 * Role(call).vipLevel(), 20 + 15 * skillLevel};
}

class Enlightenment {
public:
    explicit Enlightenment(Call& call)
        : call_(call)
        , run_(currentRun(call, kRunDays))
        , state_(runState(call, "darma", run_))
    {
        requireEventOpen(call, kEvent);
        if (isNewDay(call, state_, "day")) {
            state_.set("day", call.day());
            state_.set("used", 0);
        }
    }

    // Takes the rest day off the run's end, so 30 hours before that end 6 hours are left, and
    // through the last 24 hours the result is 0.
    int64_t openMsLeft() const { return std::max<int64_t>(0, run_.end - (kRunDays - kOpenDays) * kDayMs - call_.now); }
    bool isOpen() const { return openMsLeft() > 0; }
    int freeLeft() const { return std::max(0, kFreeTriesADay - state_["used"].toInt()); }
    void useFreeTry() { state_.set("used", state_["used"].toInt() + 1); }
    int champId() const { return state_["champId"].toInt(); }
    void choose(int champId, int skillId)
    {
        state_.set("champId", champId);
        state_.set("skillId", skillId);
    }

    Value info() const
    {
        Value rates = Value::array();
        // With no such hero, skillInfo goes out as an empty list.
        if (const auto hero = Heroes(call_).find(champId())) {
            for (const auto& [skillId, level] : hero->skills) {
                const Odds odds = oddsOf(call_, level);
                rates.push(Value::object({{"skillId", skillId}, {"baseRate", odds.baseRate}, {"incRate", odds.incRate},
                    {"cash", odds.cash}}));
            }
        }
        return record(kInfo,
            {{"champId", champId()}, {"skillId", state_["skillId"].toInt()}, {"count", freeLeft()},
                {"totalCount", kFreeTriesADay}, {"skillInfo", rates}});
    }

    Value status() const
    {
        return record(kStatus,
            {{"remSecs", call_.msUntilNextDay() / kSecondMs}, {"activRemSecs", openMsLeft() / kSecondMs},
                {"closeText", "การตรัสรู้รอบใหม่จะเริ่มในวันพรุ่งนี้ เตรียมจอมยุทธ์ไว้ให้พร้อม"}});
    }

private:
    Call& call_;
    EventRun run_;
    Value& state_;
};

Value getInfo(Call& call)
{
    // Even a plain look may write: the constructor resets the day's tries through state_, whatever
    // the const here says.
    const Enlightenment event(call);
    return Value::array({event.info(), event.status()});
}

Value chooseHero(Call& call)
{
    Enlightenment event(call);
    // The rest day is refused here, apart from the constructor's check of the event itself.
    if (!event.isOpen())
        throw Refusal(record(kServerMessage, {{"showtext", "กิจกรรมตรัสรู้วิชาปิดแล้ว"}}));
    const Hero hero = Heroes(call).get(call.number("champID"));
    // Skill 0 clears the choice made for an earlier hero.
    event.choose(hero.id, 0);
    return event.info();
}

Value raiseSkill(Call& call)
{
    Enlightenment event(call);
    if (!event.isOpen())
        throw Refusal(record(kServerMessage, {{"showtext", "กิจกรรมตรัสรู้วิชาปิดแล้ว"}}));
    Heroes heroes(call);
    Hero hero = heroes.get(call.number("champID"));
    const int skillId = call.number("skillID");
    // Points into the local hero, so a new level written through it lasts only once heroes.save
    // has run.
    const auto known = hero.skills.find(skillId);
    if (known == hero.skills.end())
        throw Refusal(kBadRequest);
    const int level = known->second;
    // A skill whose next level has no row is at its top. This comes before the payment, so the
    // refusal costs neither a try nor gold.
    if (call.tables.where("skill", {{"id", skillId}, {"level", level + 1}}).isMissing())
        throw Refusal(kNotAllowed);

    const Odds odds = oddsOf(call, level);
    // Spent before the draw, so a failed draw costs the same as a lucky one.
    if (event.freeLeft() > 0)
        event.useFreeTry();
    else
        Role(call).pay(Currency::Cash, odds.cash);
    event.choose(hero.id, skillId);

    // At skill level 2 and VIP level 3 this is 46 + 6, a 52 percent chance.
    const bool isRaised = call.chance.percent(odds.baseRate + odds.incRate);
    if (isRaised) {
        known->second = level + 1;
        heroes.save(hero);
        did(call, {"skillLevelUp", 1, skillId});
    }
    // info() looks the hero up again, so it has to come after the save to list the new level and
    // its odds.
    return Value::array({event.info(),
        record(kResult, {{"isSuccessed", isRaised ? 1 : 0}, {"skillLev", known->second}}), balanceRecord(call)});
}

const Method kGetInfo("activ_darma_info", {}, &getInfo);
const Method kChoose("activ_darma_champInfo", {"champID"}, &chooseHero);
const Method kRaise("activ_darma_skillUp", {"champID", "skillID"}, &raiseSkill);

// "!" while a free try is left today.
const OnEventTags kTag([](Call& call, EventTags& tags) {
    if (!isEventOpen(call, kEvent))
        return;
    const Enlightenment event(call);
    tags[kEvent] = event.isOpen() && event.freeLeft() > 0 ? -1 : 0;
});

} // namespace

} // namespace vaq::server
