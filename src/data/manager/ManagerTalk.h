// The tables of story dialogues and their triggers.
#pragma once

#include "data/template/TalkTemplates.h"

namespace vaq {

class ManagerTalk {
public:
    static inline RecordTable<TalkContentTemplate> talkContentTable;
    static inline RecordTable<TalkTriggerTemplate> talkTriggerTable;

    static void init();
    /// `id` is a TalkStatusData's key.
    static Ref<TalkTriggerTemplate> getTriggerTemplate(int id) { return talkTriggerTable.at(id); }
    /// The lines that play at that moment, in table order.
    static std::vector<Ref<TalkContentTemplate>> getTriggerTalkList(int mainId, int trigType, int wave = 0);
};

} // namespace vaq
