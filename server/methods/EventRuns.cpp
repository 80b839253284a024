/*
 * Cuts the day count into runs of equal length and starts a part of the player's state afresh when
 * its stored run is over.
 */
#include "server/methods/EventRuns.h"

#include "server/model/Days.h"

namespace vaq::server {

EventRun currentRun(const Call& call, int days)
{
    const int64_t today = call.day();
    const int64_t number = today / days;
    // With runs of 7 days, day 15 falls in run 2 and 5 whole days follow it; on day 20 none do.
    const int64_t daysAfterToday = (number + 1) * days - today - 1;
    return {number, call.now + call.msUntilNextDay() + daysAfterToday * kDayMs, days};
}

Value& runState(Call& call, const std::string& part, const EventRun& run)
{
    Value& state = call.state(part);
    if (isLaterPeriod(call, state, "run", run.number, run.days * kDayMs, {.within = part}))
        state = Value::object({{"run", run.number}});
    return state;
}

} // namespace vaq::server
