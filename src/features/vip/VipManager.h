// What a VIP level is worth to other features.
#pragma once

#include "data/DataManager.h"

namespace vaq {

struct VipManager {
    /// Multiplies the experience that equipment gives as material; 1 for a level without a row.
    static double getVipEquipExpMult(int vipLevel)
    {
        const auto row = DataManager::vipTable.at(vipLevel);
        return row ? row->equipExpMult : 1;
    }
};

} // namespace vaq
