// Using and selling the props of the bag. Reports the deeds "usedProp" and "soldProp".
// The bag applies a use's reward itself, and no balance that the frame adds to these replies.
#include "base/Text.h"
#include "server/Call.h"
#include "server/model/Deeds.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {
// Uses or sells props, and answers a failed check with a `state` number in the reply instead of a
// thrown refusal. `use` makes the checks common to all props, then goes by the prop's type to
// `openBox`, `refill` or `summon`, whose answer becomes the reply's `info`. These three take the
// prop through `consume`, and only once their own conditions hold. The outer state can therefore
// be kDone while `info` tells that nothing was used up.
enum State { kFailed, kDone, kTooFew, kNotForSale };
// Sent in `info`, within a reply that has a State of its own. The numbers overlap: 2 is
// kTooFewStones here and kTooFew there.
enum SoulState { kSummoned = 1, kTooFewStones, kHeroOwned };
enum PropType { kGift = 200, kPurse = 201, kLuckyBox = 203, kRefill = 204, kSoulStone = 205 };

Value outcome(int state)
{
    return Value::object({{"state", state}});
}

// Taking and reporting stay together so that the deed carries the number used up: a summoning for
// 30 stones reports 30, not 1.
void consume(Call& call, const Value& prop, int num = 1)
{
    Bag(call).take(prop["id"].toInt(), num, kNotAllowed);
    did(call, {"usedProp", num, prop["id"].toInt()});
}

/// A lucky box lists several rewards, of which it holds one.
Value openBox(Call& call, const Value& prop)
{
    // A `param` without "|" gives a list of one, so the draw has a single outcome and the reward
    // is fixed.
    const auto rewards = split(prop["param"].toText(), "|");
    const std::string& income = rewards[call.chance.below(static_cast<int>(rewards.size()))];
    consume(call, prop);
    grant(call, income);
    return Value::object({{"income", income}});
}

Value refill(Call& call, const Value& prop)
{
    const std::string kind = prop["param"].toText();
    const Meter meter = kind == "sp" ? Meter::Stamina : kind == "ep" ? Meter::Energy : Meter::Challenges;
    Role role(call);
    const bool isFull = role.amount(meter) >= role.cap(meter);
    // Both flags are read before the refill and sent as they were: the last refill of the day
    // still answers `canUse` 1, while `daily` is read afterwards.
    const bool canUse = role.refillsLeft(meter) > 0;
    if (canUse && !isFull) {
        consume(call, prop);
        role.refill(meter);
    }
    return Value::object({{"income", ""}, {"type", kind}, {"canUse", canUse ? 1 : 0}, {"isFull", isFull ? 1 : 0},
        {"daily", dailyRefills(call)}});
}

Value summon(Call& call, const Value& prop)
{
    const int heroId = prop["param"].toInt();
    const int needed = call.tables.row("champion", heroId)["soulPropNum"].toInt();
    // Asked before the stones are counted, so an owner of the hero is told so however few stones
    // there are, and keeps them.
    if (Heroes(call).find(heroId))
        return outcome(kHeroOwned);
    if (Bag(call).count(prop["id"].toInt()) < needed)
        return outcome(kTooFewStones);
    consume(call, prop, needed);
    grantHero(call, heroId);
    return outcome(kSummoned).set("income", "obj#" + std::to_string(heroId) + "#1");
}

Value use(Call& call)
{
    const Value& prop = call.tables.find("prop", call.number("propId"));
    // One prop in the bag is enough to pass here; `summon` checks for the full number itself.
    if (prop["useable"].toInt() != 1 || Bag(call).count(prop["id"].toInt()) == 0
        || Role(call).level() < prop["useMinLevel"].toInt())
        return outcome(kFailed);

    Value reply = outcome(kDone).set("type", prop["type"]);
    switch (prop["type"].toInt()) {
    case kGift:
    case kPurse:
    case kLuckyBox: return reply.set("info", openBox(call, prop));
    case kRefill: return reply.set("info", refill(call, prop));
    case kSoulStone: return reply.set("info", summon(call, prop));
    default: return outcome(kFailed);
    }
}

Value sell(Call& call)
{
    const int propId = call.number("propId");
    const int num = call.quantity("num");
    const Value& prop = call.tables.find("prop", propId);
    Bag bag(call);
    if (prop.isMissing())
        return outcome(kFailed);
    // A negative price marks a prop that cannot be sold; a price of 0 passes, and the prop goes
    // for no coins.
    if (prop["sellCoin"].toInt() < 0)
        return outcome(kNotForSale);
    if (bag.count(propId) < num)
        return outcome(kTooFew);

    // Multiplied in 64 bits: 50,000 props at 50,000 coins make 2,500,000,000, more than a 32-bit
    // int holds.
    const int64_t coins = prop["sellCoin"].toInt64() * num;
    bag.take(propId, num, kNotAllowed);
    Role role(call);
    role.give(Currency::Coin, coins);
    did(call, {"soldProp", num, propId});
    return outcome(kDone).set("num", num).set("coin", coins).set("nowCoin", role.amount(Currency::Coin));
}

const Method kUse("prop_use", {"propId"}, &use);
const Method kSell("prop_sell", {"propId", "num"}, &sell);
} // namespace
} // namespace vaq::server
