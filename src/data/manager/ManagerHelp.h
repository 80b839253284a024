// The bubble tables of the two guides.
#pragma once

#include "core/Reply.h"
#include "data/template/GuideTemplates.h"

namespace vaq {

class ManagerHelp {
public:
    static inline RecordTable<HelpTemplate> helpTable;
    static inline RecordTable<HardGuideTemplate> hardGuideTable;

    static void init();
    static std::vector<Ref<HelpTemplate>> getHelpTemplatesByStep(int step);
    static std::vector<Ref<HardGuideTemplate>> getHardGuideTemplatesByStep(int step);
    /// Tells the server that the player has reached a step of the forced guide.
    static void requestHardGuide(const Reply& callBack, int guideID);
};

} // namespace vaq
