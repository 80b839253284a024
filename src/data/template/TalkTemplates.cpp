/*
 * Reads dialogue lines and the triggers that play them. A trigger's id is computed with the same
 * key() as a moment of the game, so a moment finds its trigger by id alone. The trigger then
 * fetches its lines from ManagerTalk with the values that made the key.
 */
#include "data/template/TalkTemplates.h"

#include "base/Text.h"
#include "data/Entries.h"
#include "data/manager/ManagerTalk.h"

namespace vaq {
namespace {

// isBefore() and isAfter() test for more than 0, so -1 means no, as it does in the fields'
// defaults.
int flag(bool isSet)
{
    return isSet ? 1 : -1;
}

} // namespace

void TalkContentTemplate::importData(const Value& row)
{
    talkId = row["id"].toInt();
    orderId = row["orderId"].toInt();
    npcName = row["npcName"].toText();
    position = row["position"].toInt();
    haveTarget = row["haveTarget"].toInt();
    content = row["content"].toText();
    sponseId = row["sponseId"].toInt();
    targetId = row["targetId"].toInt();
    targetNpc = row["targetNpc"].toText();
    targetPosition = row["targetPosition"].toText();
    conversations = row["conversations"].toInt();
    id = talkId * 10 + orderId;
}

int TalkStatusData::key() const
{
    // Worked out in doubles, so a large mainId cannot overflow an int midway. Main 1203, wave 2,
    // status 1 gives 120321; wave and status need to be single digits to keep keys apart.
    return toInt(mainId * 100.0 + wave * 10.0 + status);
}

void TalkTriggerTemplate::importData(const Value& row)
{
    triggerId = row["triggerId"].toText();
    triggerType = row["triggerType"].toInt();
    talkId = row["talkId"].toInt();
    // The kind has to be in `name` before the tests below, which compare it.
    name = row["triggerName"].toText();
    comment = row["comment"].toText();

    if (isRound()) {
        roundId = mainId = toInt(triggerId);
        after = flag(triggerType == 1 || triggerType == 2);
    } else if (isTask()) {
        taskId = mainId = toInt(triggerId);
        before = flag(triggerType == 3);
        after = flag(triggerType == 1 || triggerType == 2 || triggerType == 4);
    } else if (isWave()) {
        // Here triggerId packs two numbers, the task first and the wave second.
        const Entry watched(triggerId);
        taskId = mainId = watched.number(0);
        waveId = watched.number(1);
        before = flag(triggerType == 1);
        after = flag(triggerType == 2);
    } else if (isInit() || isReport()) {
        mainId = toInt(triggerId);
    } else {
        // An unknown kind gets no computed id and keeps its flags at their defaults.
        return;
    }
    // Only the wave branch sets waveId, so for a new row of another kind it adds 0: task 1203 with
    // type 4 gives 120304.
    id = TalkStatusData(mainId, triggerType, waveId).key();
}

std::vector<Ref<TalkContentTemplate>> TalkTriggerTemplate::talkList() const
{
    return ManagerTalk::getTriggerTalkList(mainId, triggerType, waveId);
}

} // namespace vaq
