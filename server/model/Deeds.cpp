/*
 * Keeps a total, a count for today and the day of that count for each deed name in the player's
 * "deeds" state. did adds to both counts and then tells the OnDeed hooks. Today's count is not
 * reset at midnight; it reads as 0 once the call's day is later than the stored one, and the next
 * did overwrites it.
 */
#include "server/model/Deeds.h"

#include "server/model/Days.h"

namespace vaq::server {

void did(Call& call, const Deed& deed)
{
    // A clock moved back counts on in the later day that is stored.
    const int64_t today = deedsToday(call, deed.name);
    // Read after deedsToday, which may just have brought a day far ahead back to the present.
    const Value& stored = call.state("deeds")[deed.name]["day"];
    const int64_t day = isLaterDay(call.day(), stored) ? call.day() : stored.toInt64();
    const Value counts = Value::object(
        {{"total", deedTotal(call, deed.name) + deed.amount}, {"today", today + deed.amount}, {"day", day}});
    // Stored before the hooks run, so a hook that reads the counts finds this deed included.
    call.state("deeds").set(deed.name, counts);
    OnDeed::run(call, deed);
}

int64_t deedTotal(Call& call, const std::string& name)
{
    return call.state("deeds")[name]["total"].toInt64();
}

int64_t deedsToday(Call& call, const std::string& name)
{
    Value& deeds = call.state("deeds");
    // Looks first, so that a plain read opens the entry for editing only when there is a day to
    // repair.
    if (isDayFarAhead(call, deeds[name]["day"]))
        isNewDay(call, deeds.edit(name), "day", {.within = name});
    const Value& counts = deeds[name];
    return isLaterDay(call.day(), counts["day"]) ? 0 : counts["today"].toInt64();
}

namespace {
const OnClockError kBringBackDeeds([](Call& call) {
    Value& deeds = call.state("deeds");
    // The names are copied first because deedsToday may edit the very entries being walked
    // through. It is called for that repair, and its result is not needed.
    std::vector<std::string> names;
    for (const auto& [name, counts] : deeds.fields())
        names.push_back(name);
    for (const std::string& name : names)
        deedsToday(call, name);
});
} // namespace

} // namespace vaq::server
