// Fitting ki into a hero's holes, feeding it, raising its level, and condensing raw ki.
// Deeds: kiFitted, kiFed (the amount is the number eaten), kiAttempt, kiLevelUp, kiCondensed; the subject is the row.
#include "server/model/Deeds.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "server/model/Upgrade.h"

namespace vaq::server {
namespace {
constexpr int kLacksGold = 207;
constexpr int kUnfit = 904; // wrong food, or no level above
constexpr int kFailed = 905;
constexpr int kLevelledUp = 906;
constexpr int kNoSuchKi = 907;
constexpr int kFed = 908;
constexpr int kExpShort = 909;

enum FitState { kFitted = 1, kHoleClosed, kWrongKind, kNotInBag };
enum CondenseState { kCondensed = 1, kTooFew };

// Values of a row's `type`.
constexpr int kRawKi = 1;
constexpr int kTrueKi = 3;

constexpr size_t kCondenseCount = 100;

Value answer(int state)
{
    return Value::object({{"state", state}});
}

Ki ownedKi(Call& call, int64_t tid)
{
    if (const auto ki = KiBag(call).find(tid))
        return *ki;
    throw Refusal(kNoSuchKi);
}

const Value& rowOf(Call& call, const Ki& ki)
{
    return call.tables.row("ki", ki.kiId);
}

Value fit(Call& call)
{
    const Heroes heroes(call);
    const Hero hero = heroes.get(call.number("championId"));
    const int hole = call.number("idx");
    // Each channel is filled from its lowest hole upwards.
    if (!hero.isHoleOpen(call.tables, hole) || (hole >= 2 && hero.ki[hole - 2].kiId == 0))
        return answer(kHoleClosed);
    KiBag bag(call);
    const auto ki = bag.find(call.id("kiId"));
    if (!ki || ki->wearer != 0)
        return answer(kNotInBag);
    if (const Value& row = rowOf(call, *ki); row["type"].toInt() != kTrueKi || row["color"].toInt() != hole + 1)
        return answer(kWrongKind);

    bag.wear(*ki, hero.skinId, hole);
    did(call, {"kiFitted", 1, ki->kiId});
    return answer(kFitted).set("champion", heroes.row(heroes.get(hero.id)));
}

// A coin for each point of experience.
Value feed(Call& call)
{
    Ki ki = ownedKi(call, call.id("kiId"));
    const Value& row = rowOf(call, ki);
    KiBag bag(call);
    Role role(call);
    const auto eaten = materialIds(call.text("other"), ki.tid, kUnfit);
    for (const int64_t tid : eaten) {
        const Ki food = ownedKi(call, tid);
        const Value& foodRow = rowOf(call, food);
        if (food.wearer != 0 || foodRow["color"] != row["color"] || row["nextId"].toInt() == 0)
            throw Refusal(kUnfit);
        role.pay(Currency::Coin, foodRow["provideRate"].toInt());
        ki.exp += foodRow["provideRate"].toInt();
        bag.remove(tid);
    }
    bag.save(ki);
    did(call, {"kiFed", std::ssize(eaten), ki.kiId});
    return record(kFed, {{"nowExp", ki.exp}, {"nowCoin", role.amount(Currency::Coin)}});
}

// Success uses up a level's experience, failure half of that. No coins are asked: the client's code for lacking them
// here is the one for an expired session.
Value levelUp(Call& call)
{
    Ki ki = ownedKi(call, call.id("kiTid"));
    const Value& row = rowOf(call, ki);
    const int full = row["fullRate"].toInt();
    if (row["nextId"].toInt() == 0)
        throw Refusal(kUnfit);
    if (ki.exp < full)
        throw Refusal(kExpShort);

    const Odds odds{
        row["successRate"].numberOr(), row["superStrengThenRateAdt"].numberOr(), row["superStrengThenNeed"].toInt()};
    const bool isRaised = attempt(call, odds, kLacksGold);
    ki.exp -= isRaised ? full : full / 2;
    if (const int becomes = row[isRaised ? "nextId" : "failToId"].toInt())
        ki.kiId = becomes;
    KiBag(call).save(ki);
    did(call, {"kiAttempt", 1, ki.kiId});
    if (isRaised)
        did(call, {"kiLevelUp", 1, ki.kiId});

    Value reply = record(isRaised ? kLevelledUp : kFailed,
        {{"nowId", ki.kiId}, {"nowExp", ki.exp}, {"nowCash", Role(call).amount(Currency::Cash)}});
    if (ki.wearer != 0)
        reply.set("championKi", Heroes(call).get(ki.wearer).kiText(call.tables));
    return reply;
}

int drawFirstLevelKi(Call& call)
{
    std::vector<int> ids;
    for (const Value& row : call.tables.rows("ki")) {
        if (row["type"].toInt() == kTrueKi && row["level"].toInt() == 1)
            ids.push_back(row["id"].toInt());
    }
    return ids.at(call.chance.below(static_cast<int>(ids.size())));
}

// The request names no ki: the first kind of raw ki of which there are enough is taken.
Value condense(Call& call)
{
    KiBag bag(call);
    std::map<int, std::vector<int64_t>> rawByKind;
    for (const Ki& ki : bag.all()) {
        if (rowOf(call, ki)["type"].toInt() != kRawKi)
            continue;
        auto& heap = rawByKind[ki.kiId];
        heap.push_back(ki.tid);
        if (heap.size() < kCondenseCount)
            continue;
        for (const int64_t tid : heap)
            bag.remove(tid);
        const int kiId = bag.add(drawFirstLevelKi(call)).kiId;
        did(call, {"kiCondensed", 1, kiId});
        return answer(kCondensed).set("reward", std::to_string(kiId));
    }
    return answer(kTooFew);
}

const Method kFit("champion_equipKi", {"championId", "kiId", "idx"}, &fit);
const Method kFeed("ki_compose", {"kiId", "other"}, &feed);
const Method kLevelUp("ki_levelUp", {"kiTid", "isCost"}, &levelUp);
const Method kCondense("ki_condense", {}, &condense);
} // namespace

} // namespace vaq::server
