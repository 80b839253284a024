// The events hall: the list of events with their tags, which also sets the lobby's badge.
#include "server/model/Events.h"
#include "server/model/Records.h"

namespace vaq::server {
namespace {

// The balance comes along: the hall asks for the list after every purchase and prize, and some pages apply what
// their own replies changed themselves rather than take the balance that those tell.
Value getList(Call& call)
{
    return Value::array({eventListRecord(call), balanceRecord(call)});
}

// The lobby's badge comes with every player record too.
const OnPlayerInfo kBadge(
    [](Call& call, Value& info) { info.edit("marker").set("activCount", eventListRecord(call)["activCount"]); });

const Method kGetList("activ_info", {}, &getList);

} // namespace
} // namespace vaq::server
