// Rare books: protection, rob targets among the zone's players and the bots, and the rob fight that moves a book.
#include "server/Tally.h"
#include "server/fight/Fight.h"
#include "server/model/Days.h"
#include "server/model/Inbox.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "server/pvp/Rivals.h"

#include <fmt/ranges.h>

namespace vaq::server {
namespace {
constexpr int kEnergyCost = 2;
constexpr int64_t kStarPeriod = 2 * 60 * 60'000;
/// Without a star a won fight takes the book this often; with one always.
constexpr double kTakeLikelihood = 60;
const Value kRefused = Value(0);

Value& robState(Call& call)
{
    return call.state("rob");
}

int64_t msUntilStar(Call& call)
{
    return waitLeft(call, robState(call), "starAt", kStarPeriod);
}

bool hasStar(Call& call)
{
    return msUntilStar(call) == 0;
}

std::string starInfo(Call& call)
{
    return "star:" + std::to_string(hasStar(call) ? 1 : 0) + ";robs:" + std::to_string(robState(call)["robs"].toInt());
}

Value protect(Call& call)
{
    const int propId = call.number("propId");
    Bag bag(call);
    if (!bag.setProtected(propId, !bag.isProtected(propId)))
        return kRefused;
    return Value::object({{"propId", propId}, {"protecting", bag.isProtected(propId) ? 1 : 0}});
}

/// Players by the books that a robber may take from them: Bag's count and protection, as they are stored. Which props
/// are books is the pack's, so the grouping names them. Each book's stack is looked up by its key, as Bag does: a list
/// of keys to find among the stacks would need a temporary table.
const Tally kOpenBooks("book", "props", [](const Tables& tables) {
    std::vector<int64_t> books;
    for (const Value& row : tables.rows("prop")) {
        if (row["type"].toInt() == Bag::kRareBook)
            books.push_back(row["id"].toInt64());
    }
    return Tally::Grouping{.group = "book.value",
        .from = fmt::format(", json_each('[{}]') AS book", fmt::join(books, ",")),
        .where = "json_type(part.json, '$.\"' || book.value || '\"') = 'object' "
                 "AND CAST(coalesce(json_extract(part.json, '$.\"' || book.value || '\".num'), 0) AS INTEGER) > 0 "
                 "AND NOT coalesce(json_extract(part.json, '$.\"' || book.value || '\".protected'), 0)"};
});

/// Players of the zone who hold the book unprotected, but for those of `besides`, else any bot but those: each bot
/// keeps every book. Each is as likely, and which one follows from the dice as if they were listed by id.
int64_t pickTarget(Call& call, int propId, std::vector<int64_t> besides)
{
    std::ranges::sort(besides);
    std::vector<int64_t> passed; // of the holders, in the order of ids
    for (const int64_t id : besides) {
        if (kOpenBooks.holds(call, propId, id) && std::ranges::count(passed, id) == 0)
            passed.push_back(id);
    }
    const int64_t holders = kOpenBooks.size(call, propId) - std::ssize(passed);
    if (holders > 0) {
        int64_t index = call.chance.below(static_cast<int>(holders));
        for (const int64_t id : passed) {
            if (kOpenBooks.countBefore(call, propId, id) <= index)
                ++index;
        }
        return kOpenBooks.memberAt(call, propId, index);
    }
    std::vector<int64_t> bots;
    for (const int64_t id : botIds(call.tables)) {
        if (!std::ranges::binary_search(besides, id))
            bots.push_back(id);
    }
    return bots.empty() ? 0 : bots[call.chance.below(static_cast<int>(bots.size()))];
}

Value unitsOf(const Rival& rival)
{
    Value units = Value::array();
    for (int slot = 0; slot < Heroes::kSlotCount; ++slot) {
        const int unit = rival.lineUp[slot];
        if (unit == Heroes::kPlayer) {
            units.push(Value::object({{"state", slot + 1}, {"stateParam", "player"}, {"name", rival.name},
                {"level", rival.level}, {"fiveElem", rival.fiveElem}, {"quality", rival.quality}}));
        } else if (unit != Heroes::kNobody) {
            const Value& row = rival.champions[slot];
            units.push(Value::object(
                {{"state", slot + 1}, {"stateParam", ""}, {"championId", row["championId"]}, {"level", row["level"]}}));
        }
    }
    return units;
}

Value getTarget(Call& call)
{
    const int propId = call.number("propId");
    if (!Bag(call).isBook(propId))
        throw Refusal(kBadRequest);
    // Neither the robber nor the target before, nor a holder who cannot be shown: one whose bag, or any part that
    // the line-up reads, cannot be read.
    std::vector<int64_t> besides = kOpenBooks.damaged(call);
    besides.push_back(call.playerId());
    besides.push_back(robState(call)["target"].toInt64());
    int64_t target = 0;
    Value units = Value::array();
    for (;;) {
        target = pickTarget(call, propId, besides);
        if (target <= 0 || call.unlessDamaged(target, [&] { units = unitsOf(rivalOf(call, target)); }))
            break;
        besides.push_back(target);
    }
    robState(call).set("target", target);
    robState(call).set("propId", propId);
    const Role role(call);
    Value reply =
        Value::object({{"target", target}, {"ep", Value::array({role.amount(Meter::Energy), role.cap(Meter::Energy)})},
            {"hasStar", hasStar(call) ? 1 : 0}, {"nextStar", msUntilStar(call)}, {"starInfo", starInfo(call)}});
    reply.set("targetChampions", units);
    return reply;
}

/// Takes the book from a player who still holds it unprotected; a bot always gives one up.
bool takeBook(Call& call, int64_t from, int propId)
{
    if (isBot(from))
        return true;
    bool taken = false;
    call.asPlayer(from, [&] {
        Bag bag(call);
        if (bag.count(propId) > 0 && !bag.isProtected(propId)) {
            bag.take(propId, 1, kServerError);
            taken = true;
        }
    });
    return taken;
}

Value rob(Call& call)
{
    const int64_t enemyId = call.id("enemyId");
    const int propId = call.number("propId");
    Value& state = robState(call);
    if (enemyId <= 0 || state["target"].toInt64() != enemyId || state["propId"].toInt() != propId)
        throw Refusal(kRefused);
    Role role(call);
    if (role.amount(Meter::Energy) < kEnergyCost)
        throw Refusal(kRefused);
    role.pay(Meter::Energy, kEnergyCost, kNotAllowed);

    const bool usesStar = hasStar(call);
    if (usesStar)
        state.set("starAt", call.now + kStarPeriod);
    const Rival rival = rivalOf(call, enemyId);
    Fight result = fight(call.tables, call.chance, Team::ofPlayer(call), rival.team, {.scenery = Scenery::kBamboo});
    const bool takes =
        result.isAWin && (usesStar || call.chance.percent(kTakeLikelihood)) && takeBook(call, enemyId, propId);
    if (takes)
        Bag(call).add(propId, 1);
    state.set("target", 0);
    state.set("robs", state["robs"].toInt() + 1);

    const Role own(call);
    addRobRecord(call, {rival.name, rival.level, propId, true, takes});
    if (!isBot(enemyId)) {
        call.asPlayer(enemyId, [&] { addRobRecord(call, {own.name(), own.level(), propId, false, takes}); });
    }
    result.record.edit("result").set("propId", takes ? propId : 0);
    result.record.edit("result").set("nowStar", starInfo(call));
    return result.record;
}

const Method kProtect("prop_protect", {"propId"}, &protect);
const Method kGetTarget("snatch_getTarget", {"propId"}, &getTarget);
const Method kRob("fight_snatch", {"enemyId", "propId"}, &rob);

} // namespace
} // namespace vaq::server
