// The requests of the campaign and the lottery wheel.
#include "core/Service.h"

#include "core/service/Send.h"

namespace vaq {

void Service::adv_chapterList(const Reply& reply)
{
    service::send("adv_chapterList", reply);
}

// The call is named adv_roundListEx, unlike the method, so a search for the method's name won't
// find it.
void Service::adv_roundList(const Reply& reply, Int chapterId)
{
    service::send("adv_roundListEx", reply, {chapterId});
}

// advProgressChanged goes out once send has returned, without a look at the outcome. A listener
// learns that a request was made, not that it succeeded; only the reply can tell that. The other
// requests below that emit it work in the same way.
void Service::adv_startTask(const Reply& reply, Int taskID)
{
    service::send("adv_startTask", reply, {taskID});
    advProgressChanged.emit();
}

// The task goes before the hero. adv_giveupTask, its counterpart, names the hero alone.
void Service::adv_deployTask(const Reply& reply, Int taskID, Int heroID)
{
    service::send("adv_deployTask", reply, {taskID, heroID});
    advProgressChanged.emit();
}

void Service::adv_giveupTask(const Reply& reply, Int heroID)
{
    service::send("adv_giveupTask", reply, {heroID});
    advProgressChanged.emit();
}

void Service::adv_finishTask(const Reply& reply, Int taskID)
{
    service::send("adv_finishTask", reply, {taskID});
    advProgressChanged.emit();
}

// Takes the same pair as adv_deployTask but emits nothing, so a screen that depends on the signal
// isn't told of this choice.
void Service::adv_chooseChamp(const Reply& reply, Int taskID, Int heroID)
{
    service::send("adv_chooseChamp", reply, {taskID, heroID});
}

void Service::adv_storyConfig(const Reply& reply, Int taskID)
{
    service::send("adv_storyConfig", reply, {taskID});
}

void Service::adv_repairFightPosition(const Reply& reply)
{
    service::send("adv_repairFightPosition", reply);
}

void Service::adv_curRound(const Reply& reply)
{
    service::send("adv_curRound", reply);
}

// A round is named by its id together with diffi, and adv_giveupRound needs the same pair.
void Service::adv_startRound(const Reply& reply, Int roundId, Int diffi)
{
    service::send("adv_startRound", reply, {roundId, diffi});
    advProgressChanged.emit();
}

void Service::adv_giveupRound(const Reply& reply, Int roundId, Int diffi)
{
    service::send("adv_giveupRound", reply, {roundId, diffi});
    advProgressChanged.emit();
}

// Names no round, unlike the start and the give-up. advRoundFinished is emitted after
// advProgressChanged, so a listener to both hears of the progress first.
void Service::adv_finishRound(const Reply& reply)
{
    service::send("adv_finishRound", reply);
    advProgressChanged.emit();
    advRoundFinished.emit();
}

void Service::lottery_prizeList(const Reply& reply, Int lotteryType)
{
    service::send("lottery_prizeList", reply, {lotteryType});
}

// lotteryType leads the arguments in all three lottery requests. This one goes on with a prizeID,
// whereas lottery_end takes a lotteryID; both are Ints and easily confused.
void Service::lottery_getPrize(const Reply& reply, Int lotteryType, Int prizeID, Int lotcount)
{
    service::send("lottery_getPrize", reply, {lotteryType, prizeID, lotcount});
}

void Service::lottery_end(const Reply& reply, Int lotteryType, Int lotteryID)
{
    service::send("lottery_end", reply, {lotteryType, lotteryID});
}

} // namespace vaq
