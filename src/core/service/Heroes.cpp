// The requests of heroes: their list, practice, skills, forms and ki holes.
#include "core/Service.h"

#include "core/service/Send.h"

namespace vaq {

void Service::champion_getActives(const Reply& reply)
{
    service::send("champion_getActives", reply);
}

void Service::champion_getAll(const Reply& reply)
{
    service::send("champion_getAll", reply);
}

void Service::champion_getBySkinId(const Reply& reply, Int skinId)
{
    service::send("champion_getBySkinId", reply, {skinId});
}

// `state` and `isCost` are both Int, so the compiler cannot notice a swap. For hero 5, state 1 and
// cost 0 the fields after the session are "~5~1~0".
void Service::champion_practice(const Reply& reply, Int championId, Int state, Int isCost)
{
    service::send("champion_practice", reply, {championId, state, isCost});
}

void Service::champion_practiceComplete(const Reply& reply, Int championId)
{
    service::send("champion_practiceComplete", reply, {championId});
}

void Service::champion_resetState(const Reply& reply, Int championId)
{
    service::send("champion_resetState", reply, {championId});
}

// Takes the id as text, where the other operations on one hero in this file take an Int, and puts
// it before the position; arena_toggleActiveChampion has the reverse order.
void Service::champion_toggleActive(const Reply& reply, const std::string& championId, Int positioin)
{
    service::send("champion_toggleActive", reply, {championId, positioin});
}

void Service::champion_buyRoom(const Reply& reply)
{
    service::send("champion_buyRoom", reply);
}

void Service::champion_fastPractice(const Reply& reply, Int championId, Int type)
{
    service::send("champion_fastPractice", reply, {championId, type});
}

// Carries the hero but no skin, so a caller cannot say here which skin is wanted.
void Service::champion_toggleSkin(const Reply& reply, Int championId)
{
    service::send("champion_toggleSkin", reply, {championId});
}

void Service::champion_fullExp(const Reply& reply, Int championId)
{
    service::send("champion_fullExp", reply, {championId});
}

void Service::champion_skillLvUp(const Reply& reply, Int championId, Int skillId, Int isCost)
{
    service::send("champion_skillLvUp", reply, {championId, skillId, isCost});
}

void Service::champion_levelUpStair(const Reply& reply, Int championId)
{
    service::send("champion_levelUpStair", reply, {championId});
}

void Service::champion_unlockKiHole(const Reply& reply, Int championId)
{
    service::send("champion_unlockKiHole", reply, {championId});
}

// Three Ints told apart by position alone; the row reads `championId kiId idx`, whereas the row of
// ki_strengthen has `idx` before `championId`.
void Service::champion_equipKi(const Reply& reply, Int championId, Int kiId, Int idx)
{
    service::send("champion_equipKi", reply, {championId, kiId, idx});
}

// With no values of its own the request still has two fields, the player's id and the session.
void Service::champion_getTeamInfo(const Reply& reply)
{
    service::send("champion_getTeamInfo", reply);
}

} // namespace vaq
