/*
 * Builds the numbered records that tell the client about the player, reading Role, Heroes,
 * Equipment and Bag afresh on each call. The zone's news is shared state: announce appends to it,
 * and playerRecord picks out the lines newer than the moment the client names. tellBalance works
 * on a finished reply instead, comparing the role as it was before the request with the role now
 * and adding the new balance where it differs. Parts that may be damaged are read through guards,
 * so the rest of a record still goes out.
 */
#include "server/model/Records.h"

#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "server/model/Stats.h"

#include <algorithm>

namespace vaq::server {
namespace {

constexpr int kPlayerInfo = 201;
constexpr int kMeters = 202;
constexpr int kBalance = 203;
constexpr int kIncome = 1101;
constexpr int kUnlocks = 1701;
constexpr int kGuides = 1702;

constexpr int kNewsKept = 5;
// The news belongs to the zone and is reached through the shared state. The three names below are
// parts of the player's own state that playerInfo guards.
constexpr const char* kNews = "news";
constexpr const char* kProps = "props";
constexpr const char* kHeroes = "heroes";
constexpr const char* kLineUp = "lineUp";
constexpr int kHundredths = 100;

Value playerInfo(Call& call)
{
    const Role role(call);
    // The role's `fiveElem` and `quality` come from the worn equipment, by way of RoleBuild.
    const RoleBuild build(call.tables, role.level(), Equipment(call).wornIds());
    Value info = Value::object({
        {"playerId", call.playerId()},
        {"showId", std::to_string(call.playerId())},
        {"name", role.name()},
        {"avatar", role.avatar()},
        {"level", role.level()},
        {"exp", role.exp()},
        {"fiveElem", build.fiveElem},
        {"quality", build.quality},
        {"coin", role.amount(Currency::Coin)},
        {"cash", role.amount(Currency::Cash)},
        {"recruitCard", role.amount(Currency::Card)},
        {"vipLev", role.vipLevel()},
        {"cashHistory", role.cashHistory()},
        {"sfTime", role.trialVipEnd()},
        {"sp", role.amount(Meter::Stamina)},
        {"ep", role.amount(Meter::Energy)},
        {"ap", role.amount(Meter::Challenges)},
        {"horn", role.amount(Meter::Horns)},
        {"maxHorn", role.cap(Meter::Horns)},
        {"lastSpRecover", role.recoveringSince(Meter::Stamina)},
        {"lastEpRecover", role.recoveringSince(Meter::Energy)},
        {"lastHornRecover", role.recoveringSince(Meter::Horns)},
        {"recoverSpTime", Role::period(Meter::Stamina)},
        {"recoverEpTime", Role::period(Meter::Energy)},
        {"recoverHornTime", Role::period(Meter::Horns)},
        {"daily", dailyRefills(call)},
        {"championRoom", role.practiceRooms()},
        {"superSnatchInfo", ""},
        {"marker", Value::object({{"achievCount", 0}, {"mailCount", 0}, {"jobCount", 0}, {"activCount", "0"}})},
    });
    // The home screen asks for this record each time it shows: a damaged bag, hero list or line-up leaves out only
    // what needs it, which the client then keeps as it held it, and the screen that needs the part names it.
    call.unlessOwnDamaged(kHeroes, [&] {
        // The line-up has a guard of its own inside that of the heroes: when it alone is damaged,
        // `fightPosition` is left out and the element points are still set.
        const Heroes heroes(call);
        call.unlessOwnDamaged(kLineUp, [&] { info.set("fightPosition", heroes.slotOf(Heroes::kPlayer)); });
        // Counts all heroes owned, not just the line-up. A score of 37 goes out as 3700.
        const ElementPoints points = elementPoints(call.tables, heroes.all());
        for (size_t element = 0; element < points.size(); ++element)
            info.set(kElementFields[element], points[element] * kHundredths);
    });
    call.unlessOwnDamaged(kProps, [&] {
        const Bag bag(call);
        info.set("maxProtection", bag.maxProtections()).set("nowProtection", bag.freeProtections());
    });
    // A badge that needs a damaged part of the zone or of the player's is left out.
    for (const auto& badge : OnPlayerInfo::all())
        call.unlessOwnOrZoneDamaged([&] { badge(call, info); });
    return info;
}

} // namespace

// With news at 100, 200 and 300 and `newsSince` 200, `events` holds the third text alone and
// `lastEventTime` is 300. Without news the time is 0.
Value playerRecord(Call& call, int64_t newsSince)
{
    const Value info = playerInfo(call);
    Value events = Value::array();
    int64_t latest = 0;
    // Damaged news is left out, and the record comes without it.
    const Value* news = call.sharedUnlessDamaged(kNews);
    for (const Value& line : news != nullptr ? news->items() : Value::Items()) {
        if (line["time"].toInt64() > newsSince)
            events.push(line["text"]);
        // Set for lines the client already has too, so the last line's time is told even when no
        // event is new. This relies on the news standing in order of time, as announce keeps it.
        latest = line["time"].toInt64();
    }
    return record(kPlayerInfo, {{"info", info}, {"events", events}, {"lastEventTime", latest}});
}

Value meterRecord(Call& call)
{
    const Role role(call);
    return record(kMeters,
        {{"sp", role.amount(Meter::Stamina)}, {"ep", role.amount(Meter::Energy)},
            {"ap", role.amount(Meter::Challenges)}});
}

Value balanceRecord(Call& call)
{
    const Role role(call);
    return record(kBalance, {{"coin", role.amount(Currency::Coin)}, {"cash", role.amount(Currency::Cash)}});
}

// Compares the balance at both ends of the request, so the reply must be complete when this is
// called. Gaining 50 coins and paying 50 in one request counts as no change.
void tellBalance(Call& call, Value& reply)
{
    const std::optional<Value> before = call.stateBefore("role");
    if (!before)
        return;
    const Role role(call);
    const int64_t coin = role.amount(Currency::Coin);
    const int64_t cash = role.amount(Currency::Cash);
    if ((*before)["coin"].toInt64() == coin && (*before)["cash"].toInt64() == cash)
        return;
    if (reply.isObject()) {
        reply.set("nowCoin", coin).set("nowCash", cash);
        return;
    }
    // One row without `msg` is enough to leave the list alone. An empty list passes this test and
    // receives record 203 as its first entry.
    if (!reply.isArray() || !std::ranges::all_of(reply.items(), [](const Value& item) { return item.has("msg"); }))
        return;
    Value::Items& records = reply.editItems();
    // A 203 that the reply already has may date from before a later change, so it is replaced
    // where it stands instead of being followed by a second one.
    const auto told = std::ranges::find_if(records, [](const Value& item) { return item["msg"].toInt() == kBalance; });
    if (told != records.end())
        *told = balanceRecord(call);
    else
        records.push_back(balanceRecord(call));
}

// Passes the text on as it is: nothing is parsed or given here, which is the work of grant.
Value incomeRecord(const std::string& rewardText)
{
    return record(kIncome, {{"income", rewardText}});
}

Value unlockRecord(Call& call)
{
    // The list goes out as text here, while record 1702 carries its list of steps as a value.
    return record(kUnlocks, {{"info", Role(call).unlockedFeatures().toText()}});
}

Value guideRecord(Call& call)
{
    return record(kGuides, {{"info", Role(call).guideSteps()}});
}

Value dailyRefills(Call& call)
{
    const Role role(call);
    return Value::object({{"spRecCount", role.refillsLeft(Meter::Stamina)},
        {"epRecCount", role.refillsLeft(Meter::Energy)}, {"apRecCount", role.refillsLeft(Meter::Challenges)}});
}

void announce(Call& call, const std::string& text)
{
    // Damaged news is kept as it is, and nothing is announced until it is mended.
    Value* kept = call.sharedUnlessDamaged(kNews);
    if (kept == nullptr)
        return;
    // If the last line has time 1000 and the clock says 1000, or has gone back to 900, the new
    // line gets 1001. The times thus keep rising, which playerRecord needs for its filter.
    Value::Items& news = kept->editItems();
    // No two lines share a moment, so that a client's "since" never hides one.
    const int64_t time = std::max(call.now, news.empty() ? 0 : news.back()["time"].toInt64() + 1);
    news.push_back(Value::object({{"time", time}, {"text", text}}));
    // A call adds one line, so dropping the oldest one is enough to hold the list at five.
    if (std::ssize(news) > kNewsKept)
        news.erase(news.begin());
}

} // namespace vaq::server
