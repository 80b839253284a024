/*
 * Loads the dialogue tables and finds the lines for a moment in the story in two steps: trigger
 * first, then lines.
 */
#include "data/manager/ManagerTalk.h"

#include "data/DataManager.h"

namespace vaq {

void ManagerTalk::init()
{
    DataManager::escapeTemplateData(talkContentTable, "talk");
    DataManager::escapeTemplateData(talkTriggerTable, "talk_trigger");
}

std::vector<Ref<TalkContentTemplate>> ManagerTalk::getTriggerTalkList(int mainId, int trigType, int wave)
{
    // The three numbers are folded into the single key that the trigger table uses.
    const auto trigger = getTriggerTemplate(TalkStatusData(mainId, trigType, wave).key());
    if (!trigger)
        return {};
    return selectRecords(talkContentTable, [&](const auto& line) { return line.talkId == trigger->talkId; }).values();
}

} // namespace vaq
