// Achievements: chains of rows of the table `achievement`, one chain a type. Each chain stands at one row until its
// reward is taken; the daily chains start afresh every day. Progress is counted from the deeds of real play.
#include "server/model/Days.h"
#include "server/model/Deeds.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

#include <algorithm>
#include <cmath>

namespace vaq::server {
namespace {
constexpr int kClaimed = 2402;

constexpr int kDaily = 1;
constexpr int kGrowth = 2;
constexpr int kClaimable = 1;
constexpr int kInProgress = 0;
/// Where a chain's place says that it is over.
constexpr int64_t kChainOver = 0;
constexpr const char* kRoleLevel = "level";

std::string key(int64_t number)
{
    return std::to_string(number);
}

/// The chains' places, with the day for which the daily ones hold.
Value& places(Call& call)
{
    Value& state = call.state("achievements");
    if (isNewDay(call, state, "day")) {
        Value& at = state.edit("at");
        for (const Value& row : call.tables.rows("achievement")) {
            if (row["groupId"].toInt() == kDaily)
                at.erase(key(row["type"].toInt()));
        }
        state.set("day", call.day());
    }
    return state;
}

/// The rows that stand first in their chains, in the table's order.
std::vector<const Value*> chainStarts(Call& call, int group)
{
    std::vector<const Value*> starts;
    for (const Value& row : call.tables.rows("achievement")) {
        if (row["groupId"].toInt() == group && row["preId"].toInt() == 0)
            starts.push_back(&row);
    }
    return starts;
}

/// Null when the chain is over.
const Value* currentRow(Call& call, const Value& start)
{
    const Value& at = places(call)["at"][key(start["type"].toInt())];
    if (at.isNull())
        return &start;
    const int64_t id = at.toInt64();
    return id == kChainOver ? nullptr : &call.tables.row("achievement", id);
}

double progressOf(Call& call, const Value& row)
{
    const std::string deed = row["deed"].toText();
    if (deed == kRoleLevel)
        return Role(call).level();
    const int64_t count = row["groupId"].toInt() == kDaily ? deedsToday(call, deed) : deedTotal(call, deed);
    return static_cast<double>(count) / std::max(1.0, row["per"].numberOr(1));
}

bool isClaimable(Call& call, const Value& row)
{
    return progressOf(call, row) >= row["param"].numberOr();
}

/// The eight fields that the screen shows.
Value shown(Call& call, const Value& row)
{
    // Two decimals are enough for a fractional count, and a row never shows more than its target.
    const double progress = std::min(std::floor(progressOf(call, row) * 100) / 100, row["param"].numberOr());
    return Value::array({row["id"], progress, isClaimable(call, row) ? kClaimable : kInProgress, row["param"],
        row["income"], row["incomeText"], row["text"], row["type"]});
}

Value overRow()
{
    return Value::array({0, 0, kInProgress, 0, "", "", "", 0});
}

int claimableCount(Call& call, int group)
{
    int count = 0;
    for (const Value* start : chainStarts(call, group)) {
        const Value* row = currentRow(call, *start);
        count += row && isClaimable(call, *row) ? 1 : 0;
    }
    return count;
}

/// The claimable rows first.
Value listOf(Call& call, int group)
{
    Value ready = Value::array();
    Value rest = Value::array();
    for (const Value* start : chainStarts(call, group)) {
        if (const Value* row = currentRow(call, *start))
            (isClaimable(call, *row) ? ready : rest).push(shown(call, *row));
    }
    for (const Value& row : rest.items())
        ready.push(row);
    return Value::object({{"dailyCount", std::to_string(claimableCount(call, kDaily))},
        {"normalCount", std::to_string(claimableCount(call, kGrowth))}, {"list", ready}});
}

Value daily(Call& call)
{
    return listOf(call, kDaily);
}

Value growth(Call& call)
{
    return listOf(call, kGrowth);
}

Value claim(Call& call)
{
    const Value& row = call.tables.row("achievement", call.id("achieveId"));
    const Value* start = &row;
    while (start->operator[]("preId").toInt() != 0)
        start = &call.tables.row("achievement", start->operator[]("preId").toInt());
    const Value* current = currentRow(call, *start);
    if (current != &row || !isClaimable(call, row))
        throw Refusal(kNotAllowed);

    const Granted granted = grant(call, row["income"].toText());
    const Value& next = call.tables.where("achievement", {{"preId", row["id"].toInt()}});
    places(call).edit("at").set(key(row["type"].toInt()), next.isNull() ? kChainOver : next["id"].toInt64());
    did(call, {"achievementClaimed", 1, row["id"].toInt()});

    Value records =
        Value::array({record(kClaimed, {{"list", Value::array({next.isNull() ? overRow() : shown(call, next)})}})});
    for (const Value& hero : granted.heroRecords.items())
        records.push(hero);
    return records.push(balanceRecord(call));
}

const OnPlayerInfo kBadge([](Call& call, Value& info) {
    info.edit("marker").set("achievCount", claimableCount(call, kDaily) + claimableCount(call, kGrowth));
});

const Method kDailyList("achievement_getAllDaily", {}, &daily);
const Method kGrowthList("achievement_getAll", {}, &growth);
const Method kClaim("achievement_getPrize", {"achieveId"}, &claim);
} // namespace

} // namespace vaq::server
