// Healing and reviving between two waves of a fight.
#include "server/fight/Waves.h"
#include "server/model/Items.h"

#include <algorithm>

namespace vaq::server {
namespace {

constexpr int kSupplyType = 202;
constexpr int kFirstReviver = 202004;

Value getSupplies(Call& call)
{
    const Bag bag(call);
    Value owned = Value::array();
    Value prices = Value::array();
    for (const Value& prop : call.tables.rows("prop")) {
        if (prop["type"].toInt() != kSupplyType)
            continue;
        // Supplies the player has none of are listed too, so both lists cover the same items in
        // the same order.
        owned.push(Value::object({{"propId", prop["id"]}, {"num", bag.count(prop["id"].toInt())}}));
        prices.push(Value::array({prop["id"], prop["cash"]}));
    }
    return Value::object({{"props", owned}, {"temps", prices}});
}

Value useSupply(Call& call)
{
    const int propId = call.number("propId");
    const int place = call.number("idx");
    const Value& prop = call.tables.row("prop", propId);
    const Fight::Health health = Waves::health(call, place);
    // Ids from kFirstReviver on revive and lower ones heal. The check below lets a reviver work
    // only at zero health and a healer only above it, and refuses both at full health.
    const bool revives = propId >= kFirstReviver;
    if (prop["type"].toInt() != kSupplyType || health.now >= health.max || revives != (health.now == 0))
        throw Refusal(kNotAllowed);

    Bag(call).take(propId, 1, kNotAllowed);
    // Restores "param" percent of full health, at least 1 point and never past the maximum. With a
    // maximum of 850, health 700 and 30 percent, 255 points would give 955, so the result is 850.
    const int hp = std::min(health.max, health.now + std::max(1, health.max * prop["param"].toInt() / 100));
    Waves::setHealth(call, place, hp);
    return Value::object({{"state", 1}, {"info", Value::array({Value::object({{"idx", place}, {"nowHp", hp}})})}});
}

const Method kGetSupplies("prop_getSupplyProp", {}, &getSupplies);
const Method kUseSupply("fight_supply", {"propId", "idx"}, &useSupply);

} // namespace
} // namespace vaq::server
