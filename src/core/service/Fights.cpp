// The requests of fights, the two arenas, the rare books and the tournament.
#include "core/Service.h"

#include "core/service/Send.h"

namespace vaq {

// Only positions travel, so the values must keep the order of this method's table row, `enemyId`
// before `propId`; a swap would go out without an error. The enemy's id comes as a double, which
// holds whole numbers exactly up to 2^53.
void Service::fight_snatch(const Reply& reply, double enemyId, Int propId)
{
    service::send("fight_snatch", reply, {enemyId, propId});
}

void Service::fight_arena(const Reply& reply)
{
    service::send("fight_arena", reply);
}

void Service::fight_newArena(const Reply& reply, Int otherId)
{
    service::send("fight_newArena", reply, {otherId});
}

void Service::fight_supply(const Reply& reply, Int propId, Int idx)
{
    service::send("fight_supply", reply, {propId, idx});
}

void Service::arena_getInfo(const Reply& reply)
{
    service::send("arena_getInfo", reply);
}

void Service::arena_getHistory(const Reply& reply)
{
    service::send("arena_getHistory", reply);
}

// A timer's request joins one already waiting only if `historyId` is equal too, because both the
// method and the argument text must match.
void Service::arena_getHistoryDetail(const Reply& reply, Int historyId)
{
    service::send("arena_getHistoryDetail", reply, {historyId});
}

void Service::arena_getTops(const Reply& reply)
{
    service::send("arena_getTops", reply);
}

// The index goes first here, while champion_toggleActive puts the hero's id first. The id is text,
// so a "~" or "&" in it would travel as its full-width form.
void Service::arena_toggleActiveChampion(const Reply& reply, Int index, const std::string& championId)
{
    service::send("arena_toggleActiveChampion", reply, {index, championId});
}

void Service::arena_getPrizes(const Reply& reply)
{
    service::send("arena_getPrizes", reply);
}

void Service::arena_receivePrize(const Reply& reply, Int sortId)
{
    service::send("arena_receivePrize", reply, {sortId});
}

void Service::newarena_getInfo(const Reply& reply)
{
    service::send("newarena_getInfo", reply);
}

// Takes the same values in the same order as arena_toggleActiveChampion, but under its own server
// name, so the two are paced and held back separately.
void Service::newarena_toggleActiveChampion(const Reply& reply, Int index, const std::string& championId)
{
    service::send("newarena_toggleActiveChampion", reply, {index, championId});
}

void Service::newarena_getPrizes(const Reply& reply)
{
    service::send("newarena_getPrizes", reply);
}

void Service::newarena_receivePrize(const Reply& reply, Int sortId)
{
    service::send("newarena_receivePrize", reply, {sortId});
}

void Service::newarena_getScore(const Reply& reply)
{
    service::send("newarena_getScore", reply);
}

void Service::snatch_getTarget(const Reply& reply, Int propId)
{
    service::send("snatch_getTarget", reply, {propId});
}

void Service::snatch_exchangeStar(const Reply& reply)
{
    service::send("snatch_exchangeStar", reply);
}

void Service::snatch_getStar(const Reply& reply)
{
    service::send("snatch_getStar", reply);
}

void Service::snatch_getRecords(const Reply& reply)
{
    service::send("snatch_getRecords", reply);
}

void Service::battle_getWinnerInfo(const Reply& reply)
{
    service::send("battle_getWinnerInfo", reply);
}

void Service::battle_getBattleInfo(const Reply& reply, Int group)
{
    service::send("battle_getBattleInfo", reply, {group});
}

// After a failure the player may choose to send the bet again: the same text then goes out with
// the same `flag`, since the flag changes sign only when the next queued request starts.
void Service::battle_betPlayer(const Reply& reply, Int betPlayerId, Int betMethod)
{
    service::send("battle_betPlayer", reply, {betPlayerId, betMethod});
}

void Service::battle_getBetInfo(const Reply& reply)
{
    service::send("battle_getBetInfo", reply);
}

// The order of the pair counts: (3, 8) and (8, 3) give "~3~8" and "~8~3", which the queue takes
// for different requests and does not join.
void Service::battle_getFightLog(const Reply& reply, Int fighterId1, Int fighterId2)
{
    service::send("battle_getFightLog", reply, {fighterId1, fighterId2});
}

void Service::battle_getFighterInfo(const Reply& reply, Int fighterId)
{
    service::send("battle_getFighterInfo", reply, {fighterId});
}

} // namespace vaq
