// The requests of the dice board and the jobs.
#include "core/Service.h"

#include "core/service/Send.h"

namespace vaq {

void Service::meet_enterMap(const Reply& reply, Int mapId)
{
    service::send("meet_enterMap", reply, {mapId});
}

void Service::meet_getMapList(const Reply& reply)
{
    service::send("meet_getMapList", reply);
}

void Service::meet_getPlayerMeet(const Reply& reply)
{
    service::send("meet_getPlayerMeet", reply);
}

// Both numbers are sent whatever isRandom is, so a caller has to give a stepNum for a random move
// too.
void Service::meet_startMove(const Reply& reply, Int isRandom, Int stepNum)
{
    service::send("meet_startMove", reply, {isRandom, stepNum});
}

void Service::meet_exitMap(const Reply& reply)
{
    service::send("meet_exitMap", reply);
}

// The answer is tied to its question by questionId, which goes before the choice.
void Service::meet_processEvent(const Reply& reply, Int questionId, Int choice)
{
    service::send("meet_processEvent", reply, {questionId, choice});
}

// One request carries both counts, num first, so a purchase of one kind still has to state the
// other.
void Service::meet_buyDice(const Reply& reply, Int num, Int redNum)
{
    service::send("meet_buyDice", reply, {num, redNum});
}

void Service::job_info(const Reply& reply)
{
    service::send("job_info", reply);
}

void Service::job_finish(const Reply& reply, Int jobID)
{
    service::send("job_finish", reply, {jobID});
}

// champID is text here but an Int in job_stop, so a caller that uses both has to convert it.
void Service::job_start(const Reply& reply, Int jobID, const std::string& champID, Int index)
{
    service::send("job_start", reply, {jobID, champID, index});
}

// Names the champion, where job_start, job_finish and job_unlock put the job first.
void Service::job_stop(const Reply& reply, Int champID)
{
    service::send("job_stop", reply, {champID});
}

void Service::job_unlock(const Reply& reply, Int jobID)
{
    service::send("job_unlock", reply, {jobID});
}

// Takes no ids, so the client has no say here in which jobs the batch covers.
void Service::job_finishBatch(const Reply& reply)
{
    service::send("job_finishBatch", reply);
}

} // namespace vaq
