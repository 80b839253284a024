// The articles of the strategy guides, and the chapters built from them.
#pragma once

#include "data/BaseData.h"

namespace vaq {

/// An article; its id is mainID x 1000 + subID.
struct StrategySubTemplate : BaseData {
    int mainID = 0;
    int subID = 0;
    std::string mainTitle;
    std::string subTitle;
    std::string content;

    void importData(const Value& row) override;
};

struct StrategyMainTemplate : BaseData {
    int mainID = 0;
    std::string mainTitle;
    RecordTable<StrategySubTemplate> subList;
};

} // namespace vaq
