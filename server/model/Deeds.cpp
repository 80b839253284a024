#include "server/model/Deeds.h"

namespace vaq::server {

void did(Call& call, const Deed& deed)
{
    const Value counts = Value::object({{"total", deedTotal(call, deed.name) + deed.amount},
        {"today", deedsToday(call, deed.name) + deed.amount}, {"day", call.day()}});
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
    return counts["day"].toInt64() == call.day() ? counts["today"].toInt64() : 0;
}

} // namespace vaq::server
