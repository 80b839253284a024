#include "server/model/Events.h"

#include "base/Durations.h"
#include "server/model/Days.h"
#include "server/model/Role.h"

#include <fmt/format.h>

namespace vaq::server {
namespace {

constexpr int kEventList = 2501;
constexpr const char* kEventTable = "activ_status_config";

/// The zone's first day, fixed by the first request that asks. One that a clock far ahead fixed is brought back to
/// today, so that the calendar follows the real days again.
int64_t firstDay(Call& call)
{
    Value& zone = call.shared("events");
    if (!zone.has("firstDay"))
        zone.set("firstDay", call.day());
    isNewDay(call, zone, "firstDay", {.owner = Whose::Zone, .within = "events"});
    return zone["firstDay"].toInt64();
}

} // namespace

bool isEventOpen(Call& call, int event)
{
    const Value& row = call.tables.find(kEventTable, event);
    return !row.isMissing() && Role(call).level() >= row["level"].toInt() && eventRound(call, event).running;
}

void requireEventOpen(Call& call, int event)
{
    if (!isEventOpen(call, event))
        throw Refusal(Value::array({record(kServerMessage, {{"showtext", "กิจกรรมนี้ยังไม่เปิดหรือสิ้นสุดแล้ว"}})}));
}

EventRound eventRound(Call& call, int event)
{
    const Value& row = call.tables.find(kEventTable, event);
    const int64_t days = row["days"].toInt64();
    if (days <= 0)
        return {};
    const int64_t length = days + std::max<int64_t>(0, row["restDays"].toInt64());
    // A clock moved back before the zone's first day stands on that day.
    const int64_t daysSinceFirst = std::max<int64_t>(0, call.day() - firstDay(call));
    const int64_t dayInRound = daysSinceFirst % length;
    // Rounds turn at the edition's midnight.
    const int64_t nextMidnight = call.now + call.msUntilNextDay();
    return {daysSinceFirst / length, dayInRound < days, nextMidnight + (days - dayInRound - 1) * kDayMs,
        nextMidnight + (length - dayInRound - 1) * kDayMs, length};
}

Value& eventState(Call& call, int event)
{
    const std::string part = fmt::format("event{}", event);
    Value& state = call.state(part);
    const EventRound round = eventRound(call, event);
    if (isLaterPeriod(call, state, "round", round.number, round.days * kDayMs, {.within = part}))
        state = Value::object({{"round", round.number}});
    return state;
}

Value eventListRecord(Call& call)
{
    EventTags tags;
    // A tag that needs a damaged part of the zone is left out.
    for (const auto& tag : OnEventTags::all())
        call.unlessZoneDamaged([&] { tag(call, tags); });
    Value info = Value::object();
    int count = 0;
    bool attention = false;
    for (const Value& row : call.tables.rows(kEventTable)) {
        const int event = row["id"].toInt();
        const bool open = isEventOpen(call, event);
        const int tag = open && tags.contains(event) ? tags[event] : 0;
        info.set(std::to_string(event), fmt::format("{},{}", open ? 1 : 0, tag));
        count += std::max(tag, 0);
        attention = attention || tag < 0;
    }
    const std::string badge = count > 0 ? std::to_string(count) : attention ? "-1" : "0";
    return record(kEventList, {{"info", info}, {"activCount", badge}});
}

} // namespace vaq::server
