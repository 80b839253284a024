// The treasure event's state as record 3301 carries it: the offer on show, the refreshes, and the times.
#pragma once

#include "data/BaseData.h"
#include "data/handover/IconData.h"

namespace vaq {

struct TreasurePropData : BaseData {
    std::string icon;
    std::string income;
    int quality = 0;
    int num = 0;
    int coin = 0;
    int cash = 0;

    void importData(const Value& row) override;
    bool isCash() const { return cash > 0; }
    int price() const { return isCash() ? cash : coin; }
    Ref<IconData> exportIconData() const;
};

struct TreasureStatusData {
    Ref<TreasurePropData> prop;
    int count = 0; ///< refreshes left
    int totalCount = 0;
    int refreshNeed = 0; ///< coins
    int canBuy = 0;
    double remSecs = 0; ///< until the server draws a new offer
    double activRemSecs = 0;
    std::string closeText;

    void importData(const Value& record);
    bool isGotten() const { return canBuy == 0; }
    /// Before the first record, too.
    bool isEnd() const { return activRemSecs <= 0; }
    void setIsEnd(bool isEnd)
    {
        if (isEnd)
            activRemSecs = 0;
    }
};

} // namespace vaq
