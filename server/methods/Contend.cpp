// The tournament: the champion and the start, each group's bracket on the clock, fighters, bets that pay, fight logs.
#include "server/model/Days.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"
#include "server/pvp/Tournament.h"

namespace vaq::server {
namespace {
constexpr int kWinnerInfo = 3401;
constexpr int kBattleInfo = 3402;
constexpr int kBetTaken = 3404;
constexpr int kFighterInfo = 3405;
constexpr int kFightLog = 3406;
constexpr int kRefused = 3407;
constexpr int kBettingClosed = 3408;
constexpr int kNotEnoughCoins = 3409;
constexpr int kAlreadyBet = 3410;
constexpr int kNotEnoughGold = 3411;

constexpr int kCoinStake = 10000;
constexpr int kGoldStake = 20;
constexpr int kByCoins = 0;
constexpr const char* kDefaultAvatar = "boy_1.png";

// Rows of `battle_reward` by how far a fighter went.
constexpr int kChampionRow = 1;
constexpr int kRunnerUpRow = 2;
constexpr int kFinalistRow = 3;

Value slotRecord(Call& call, int64_t id)
{
    const Rival rival = botRival(call.tables, call.now, id);
    return Value::object({{"playerId", id}, {"name", rival.name}, {"avatar", rival.avatar}, {"level", rival.level},
        {"quality", rival.quality}, {"fiveElem", rival.fiveElem}});
}

/// Pays each bet whose fighter won its group in that result, once.
void pay(Call& call, Value& bets, const Tournament::Result& result)
{
    std::vector<std::string> groups;
    for (const auto& field : bets.fields())
        groups.push_back(field.first);
    for (const std::string& group : groups) {
        Value& bet = bets.edit(group);
        const int64_t fighter = bet["playerId"].toInt64();
        const int betGroup = bet["group"].toInt();
        if (bet["paid"].toBool() || betGroup < 1 || betGroup > Tournament::kGroups || fighter == 0
            || result.winners[betGroup] != fighter)
            continue;
        const int row = fighter == result.winners[Tournament::kFinalGroup] ? kChampionRow
            : fighter == result.finalistA || fighter == result.finalistB   ? kRunnerUpRow
                                                                           : kFinalistRow;
        const Value& prize = call.tables.where("battle_reward", {{"sortId", row}});
        grant(call, prize[bet["betMethod"].toInt() == kByCoins ? "copperReward" : "cashReward"].toText());
        bet.set("paid", true);
    }
}

Value& betsOf(Call& call, Tournament& tournament)
{
    Value& bets = call.state("tournamentBets");
    // A clock moved back to an earlier round keeps the bets of the later one, to be paid in it.
    if (isLaterPeriod(call, bets, "cycle", tournament.cycle(), Tournament::kCycle)) {
        // The bets of a round that closed while the player was away still pay, from what it came to.
        if (bets["groups"].isObject()) {
            if (const auto result = tournament.resultOf(bets["cycle"].toInt64()))
                pay(call, bets.edit("groups"), *result);
        }
        bets = Value::object({{"cycle", tournament.cycle()}, {"groups", Value::object()}});
    }
    return bets.edit("groups");
}

/// Whether the bets held are of the round on the clock, rather than of a later one that the clock went back from.
bool areBetsOfThisRound(Call& call, Tournament& tournament)
{
    betsOf(call, tournament);
    return call.state("tournamentBets")["cycle"].toInt64() == tournament.cycle();
}

/// 1 once the fighter has won its group, 2 once it has lost there, 0 before.
int outcomeOf(Tournament& tournament, int group, int64_t fighter)
{
    const int64_t winner = tournament.fighterAt(group, Tournament::kSlots);
    if (winner == 0)
        return 0;
    return winner == fighter ? 1 : 2;
}

/// Pays an earlier round's bets, and this round's once its winner is known.
void settle(Call& call, Tournament& tournament)
{
    Value& bets = betsOf(call, tournament);
    if (tournament.stage() >= Tournament::kDecided && areBetsOfThisRound(call, tournament))
        pay(call, bets, tournament.result());
}

Value betInfo(Tournament& tournament, const Value& bet)
{
    if (bet.isMissing())
        return Value::object({{"name", ""}, {"isWin", 0}, {"playerId", 0}, {"betMethod", 0}});
    return Value::object(
        {{"name", bet["name"]}, {"isWin", outcomeOf(tournament, bet["group"].toInt(), bet["playerId"].toInt64())},
            {"playerId", bet["playerId"]}, {"betMethod", bet["betMethod"]}});
}

Value winnerOf(Call& call, Tournament& tournament, int group)
{
    const int64_t winner = tournament.fighterAt(group, Tournament::kSlots);
    return Value::object({{"name", winner != 0 ? slotRecord(call, winner)["name"] : Value("")}});
}

Value getWinnerInfo(Call& call)
{
    Tournament tournament(call);
    // The entry is where a player comes back to: a bet pays there too, not only in the brackets.
    settle(call, tournament);
    const int64_t untilStart = tournament.stage() == Tournament::kFinished
        ? Tournament::kCycle - tournament.elapsed() + Tournament::kStart
        : tournament.untilStart();
    Value info = record(kWinnerInfo,
        {{"time", untilStart}, {"lefttime", untilStart}, {"name", ""}, {"avatar", kDefaultAvatar}, {"playerId", 0},
            {"stamp", tournament.cycle()}});
    if (const auto champion = tournament.lastChampion()) {
        const Value row = slotRecord(call, *champion);
        info.set("name", row["name"]);
        info.set("playerId", *champion);
        const std::string avatar = row["avatar"].toText();
        info.set("avatar", avatar.empty() || avatar.find('/') != std::string::npos ? kDefaultAvatar : avatar);
    }
    // Read by code: a list, so that a bet paid on the way carries the balance after it.
    return Value::array({info});
}

Value getBattleInfo(Call& call)
{
    const int group = call.number("group");
    if (group < 1 || group > Tournament::kGroups)
        return record(kRefused);
    Tournament tournament(call);
    settle(call, tournament);
    Value slots = Value::object();
    for (int slot = 1; slot <= Tournament::kSlots; ++slot) {
        if (const int64_t fighter = tournament.fighterAt(group, slot))
            slots.set(std::to_string(slot), slotRecord(call, fighter));
    }
    const Value bet = betsOf(call, tournament)[std::to_string(group)];
    return Value::array(
        {record(kBattleInfo,
             {{"time", tournament.leftInStage()}, {"stage", tournament.stage()}, {"betInfo", betInfo(tournament, bet)},
                 {"battleInfo", slots}, {"winner", winnerOf(call, tournament, group)}}),
            balanceRecord(call)});
}

bool canBetOn(Call& call, Tournament& tournament, int64_t fighter)
{
    const int group = tournament.groupOf(fighter);
    return tournament.hasStarted() && tournament.stage() == Tournament::kBetting && group != 0
        && areBetsOfThisRound(call, tournament) && betsOf(call, tournament)[std::to_string(group)].isMissing();
}

Value getFighterInfo(Call& call)
{
    const int64_t fighter = call.id("fighterId");
    Tournament tournament(call);
    bool entered = tournament.groupOf(fighter) != 0;
    for (int slot = 1; slot <= 4 && !entered; ++slot)
        entered = tournament.fighterAt(Tournament::kFinalGroup, slot) == fighter;
    if (!entered || !isBot(fighter))
        return record(kRefused);
    const Rival rival = botRival(call.tables, call.now, fighter);
    Value info = rival.entry();
    info.set("msg", kFighterInfo);
    info.set("canBet", canBetOn(call, tournament, fighter) ? 1 : 0);
    info.set("coinBet", kCoinStake);
    info.set("cashBet", kGoldStake);
    // Read by code: a list, so that a bet of the round before, paid on the way, carries the balance after it.
    return Value::array({info});
}

Value betPlayer(Call& call)
{
    const int64_t fighter = call.id("betPlayerId");
    const int method = call.number("betMethod");
    Tournament tournament(call);
    const int group = tournament.groupOf(fighter);
    if (!tournament.hasStarted() || tournament.stage() != Tournament::kBetting || group == 0
        || !areBetsOfThisRound(call, tournament))
        return record(kBettingClosed);
    Value& bets = betsOf(call, tournament);
    if (bets.has(std::to_string(group)))
        return record(kAlreadyBet);
    Role role(call);
    if (method == kByCoins)
        role.pay(Currency::Coin, kCoinStake, kNotEnoughCoins);
    else
        role.pay(Currency::Cash, kGoldStake, kNotEnoughGold);
    const std::string name = slotRecord(call, fighter)["name"].toText();
    bets.set(std::to_string(group),
        Value::object({{"group", group}, {"playerId", fighter}, {"name", name}, {"betMethod", method ? 1 : 0}}));
    return Value::array({record(kBetTaken,
                             {{"betMethod", method ? 1 : 0}, {"name", name}, {"isWin", 0}, {"playerId", fighter},
                                 {"winner", winnerOf(call, tournament, group)}}),
        balanceRecord(call)});
}

Value getFightLog(Call& call)
{
    Tournament tournament(call);
    const auto fight = tournament.fightOf(call.id("fighterId1"), call.id("fighterId2"));
    if (!fight)
        return record(kRefused);
    Value log = *fight;
    log.set("msg", kFightLog);
    return log;
}

const Method kGetWinnerInfo("battle_getWinnerInfo", {}, &getWinnerInfo);
const Method kGetBattleInfo("battle_getBattleInfo", {"group"}, &getBattleInfo);
const Method kGetFighterInfo("battle_getFighterInfo", {"fighterId"}, &getFighterInfo);
const Method kBetPlayer("battle_betPlayer", {"betPlayerId", "betMethod"}, &betPlayer);
const Method kGetFightLog("battle_getFightLog", {"fighterId1", "fighterId2"}, &getFightLog);

} // namespace
} // namespace vaq::server
