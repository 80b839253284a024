// The ranked arena: the ladder of bots and players, challenges, the arena line-up, score prizes and the history.
#include "server/pvp/Arena.h"
#include "server/fight/Fight.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {
// Answers the arena's requests, each handler opening an Arena on the call and turning what it
// holds into reply values. Only a challenge changes the ladder: it checks the opponent, takes the
// price, runs the fight, grants the reward and settles the ranks, then scores and logs with the
// ranks as they stand afterwards. The score gained there is what receivePrize spends. A history
// entry carries its whole fight record, which the list leaves out and the detail request returns
// by historyId.
constexpr const char* kWinReward = "coin#3000";
constexpr const char* kLossReward = "coin#800";
constexpr int kWinScore = 20;
constexpr int kLossScore = 5;

// A player whose line-up cannot be read is left out of the lists, as is a place that holds no fighter.
void addEntry(Call& call, Arena& arena, int rank, Value& list)
{
    const int64_t id = arena.idAt(rank);
    if (!arena.isFighter(id))
        return;
    Value entry;
    if (!call.unlessDamaged(id, [&] { entry = arena.rival(id).entry(); }))
        return;
    // The score of an entry is the bonus that its rank brings, not the points that the fighter has
    // gathered.
    entry.set("topNum", rank);
    entry.set("score", Arena::bonusOf(rank));
    list.push(entry);
}

// Keeps the order of the places and skips none, so a line-up of the player and then 600005 becomes
// "player,600005".
std::string lineUpText(const Heroes::LineUp& lineUp)
{
    std::string text;
    for (const int unit : lineUp) {
        if (!text.empty())
            text += ",";
        text += unit == Heroes::kPlayer ? "player" : std::to_string(unit);
    }
    return text;
}

Value getInfo(Call& call)
{
    Arena arena(call);
    const int rank = arena.rankOf(call.playerId());
    Value top = Value::array();
    // Ranks count from 1, and the bound by size() keeps a short ladder from being read past its
    // end.
    for (int each = 1; each <= std::min(Arena::kTopCount, arena.size()); ++each)
        addEntry(call, arena, each, top);
    Value fighters = Value::array();
    for (const int64_t id : arena.fighters(call.playerId()))
        addEntry(call, arena, arena.rankOf(id), fighters);
    // Here "score" is the player's own balance of points, while "scoreAdt" is the bonus of the
    // current rank.
    const Value info =
        Value::object({{"score", arena.score()}, {"lastUpdateTime", call.state("arena")["lastUpdateTime"]},
            {"topNum", rank}, {"scoreAdt", Arena::bonusOf(rank)}, {"champions", lineUpText(arena.lineUp())}});
    return Value::object({{"info", info}, {"fighters", fighters}, {"top", top}});
}

Value getScore(Call& call)
{
    return Value::object({{"score", Arena(call).score()}});
}

Value toggle(Call& call)
{
    const std::string& unit = call.text("championId");
    // The word "player" has to be caught first, since it is not a number that could be read as an
    // id.
    const int id = unit == "player" ? Heroes::kPlayer : static_cast<int>(call.id("championId"));
    return Value::object({{"state", Arena(call).place(id, call.number("index")) ? 1 : 0}});
}

Value challenge(Call& call)
{
    Arena arena(call);
    const int64_t otherId = call.id("otherId");
    // The opponents are worked out anew rather than taken from the client, so an id outside the
    // player's present choice is refused before it costs a challenge.
    const std::vector<int64_t> allowed = arena.fighters(call.playerId());
    if (std::ranges::find(allowed, otherId) == allowed.end())
        throw Refusal(kServerError);
    Role(call).pay(Meter::Challenges, 1, kServerError);

    // Both sides are read before the ranks are settled; their names are used again for the
    // history.
    const Rival own = arena.rival(call.playerId());
    const Rival other = arena.rival(otherId);
    Fight result = fight(call.tables, call.chance, own.team, other.team, {.scenery = Scenery::kArena});
    const std::string reward = result.isAWin ? kWinReward : kLossReward;
    grant(call, reward);
    if (result.isAWin)
        arena.settle(call.playerId(), otherId);
    // Read after settle, so a win earns the bonus of the rank just reached: 20 plus that bonus. A
    // loss earns a flat 5.
    const int rankAfter = arena.rankOf(call.playerId());
    arena.addScore(result.isAWin ? kWinScore + Arena::bonusOf(rankAfter) : kLossScore);
    result.setArenaReward(reward, rankAfter, arena.rankOf(otherId));

    arena.addHistory({otherId, other.name, true, result.isAWin, rankAfter, result.record});
    if (!isBot(otherId)) {
        // Bots get no history. A player who was challenged gets the mirrored entry, with the
        // result turned round and the same fight record.
        const int theirRank = arena.rankOf(otherId);
        call.asPlayer(otherId, [&] {
            Arena(call).addHistory({call.playerId(), own.name, false, !result.isAWin, theirRank, result.record});
        });
    }
    return balanceRecord(call).set("info", result.record);
}

Value getPrizes(Call& call)
{
    Value prizes = Value::array();
    for (const Value& row : call.tables.rows("arena_prize")) {
        prizes.push(Value::object({{"items", row["items"]}, {"icon", row["icon"]}, {"name", row["name"]},
            {"sortId", row["id"]}, {"needMaxScore", row["needMaxScore"]}}));
    }
    return prizes;
}

Value receivePrize(Call& call)
{
    // An unknown sortId gives a missing row, which is answered with state 0 just like too low a
    // score, and nothing is changed.
    const Value& prize = call.tables.find("arena_prize", call.number("sortId"));
    Arena arena(call);
    const int price = prize["needMaxScore"].toInt();
    if (prize.isMissing() || arena.score() < price)
        return Value::object({{"state", 0}});
    // The needed score is a price and not just a threshold: with 500 points, a prize at 300 leaves
    // 200. No claim is noted here, so a prize can be bought again while the points last.
    arena.addScore(-price);
    grant(call, prize["items"].toText());
    return balanceRecord(call).set("state", 1);
}

Value getHistory(Call& call)
{
    Value list = Value::array();
    // Each entry is copied on purpose: erasing the fight from a reference would remove it from the
    // stored history that getHistoryDetail reads.
    for (Value entry : call.state("arena")["history"].items()) {
        entry.erase("fight");
        list.push(entry);
    }
    return Value::object({{"info", list}});
}

Value getHistoryDetail(Call& call)
{
    const int64_t historyId = call.id("historyId");
    for (const Value& entry : call.state("arena")["history"].items()) {
        if (entry["historyId"].toInt64() == historyId)
            return Value::object({{"info", entry["fight"]}});
    }
    throw Refusal(kBadRequest);
}

// Each Method ties a request name and the parameters it needs to a handler. These names are what
// the client calls, so they must not change with the functions.
const Method kGetInfo("newarena_getInfo", {}, &getInfo);
const Method kGetScore("newarena_getScore", {}, &getScore);
const Method kToggle("newarena_toggleActiveChampion", {"index", "championId"}, &toggle);
const Method kChallenge("fight_newArena", {"otherId"}, &challenge);
const Method kGetPrizes("newarena_getPrizes", {}, &getPrizes);
const Method kReceivePrize("newarena_receivePrize", {"sortId"}, &receivePrize);
const Method kGetHistory("arena_getHistory", {}, &getHistory);
const Method kGetHistoryDetail("arena_getHistoryDetail", {"historyId"}, &getHistoryDetail);

} // namespace
} // namespace vaq::server
