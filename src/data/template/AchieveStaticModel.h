// A row of the achievement table. The screens take their achievements from the server instead.
#pragma once

#include "data/BaseData.h"

namespace vaq {

struct AchieveStaticModel : BaseData {
    int type = 0;
    std::string param;
    std::string income;
    std::string incomeText;
    std::string text;
    int count = 0;
    int groupId = 0;
    int preId = 0;

    void importData(const Value& row) override;
};

} // namespace vaq
