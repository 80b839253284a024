#include "server/model/Deeds.h"

#include "server/model/Days.h"

namespace vaq::server {

void did(Call& call, const Deed& deed)
{
    // A clock moved back counts on in the later day that is stored.
    const Value& stored = call.state("deeds")[deed.name]["day"];
    const int64_t day = isNewDay(call, stored) ? call.day() : stored.toInt64();
    const Value counts = Value::object({{"total", deedTotal(call, deed.name) + deed.amount},
        {"today", deedsToday(call, deed.name) + deed.amount}, {"day", day}});
    call.state("deeds").set(deed.name, counts);
    OnDeed::run(call, deed);
}

int64_t deedTotal(Call& call, const std::string& name)
{
    return call.state("deeds")[name]["total"].toInt64();
}

int64_t deedsToday(Call& call, const std::string& name)
{
    const Value& counts = call.state("deeds")[name];
    return isNewDay(call, counts["day"]) ? 0 : counts["today"].toInt64();
}

} // namespace vaq::server
