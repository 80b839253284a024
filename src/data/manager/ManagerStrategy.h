// The strategy guides: articles, and the chapters that group them.
#pragma once

#include "data/template/StrategyTemplates.h"

namespace vaq {

class ManagerStrategy {
public:
    static inline RecordTable<StrategySubTemplate> strategySubTable;
    static inline RecordTable<StrategyMainTemplate> strategyMainTable;

    static void init();
    /// None for an unknown chapter.
    static std::vector<Ref<StrategySubTemplate>> getSubList(int mainID);
};

} // namespace vaq
