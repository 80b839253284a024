// The shop's goods as the server lists them.
#pragma once

#include "data/BaseData.h"

namespace vaq {

/// What a recruitment offer has beyond other goods.
struct HeroRecruitData : BaseData {
    /// The values of `status`.
    enum Status { kFree, kWaiting, kNoFreeLeft };

    std::string qualities; ///< those it can give, joined by "-"
    int price = 0;
    int freeCounts = 0; ///< left today
    int totalCounts = 0;
    double cdTime = -1;
    double probability = -1;
    int status = -1;

    void importData(const Value& row) override;
};

struct GoodsTemplate : BaseData {
    static constexpr int BUY_TYPE_COIN = 1;
    static constexpr int BUY_TYPE_CASH = 2;
    static constexpr int GOODS_TYPE_KI = 3;
    static constexpr int GOODS_TYPE_PROP = 4;
    static constexpr int GOODS_TYPE_GIFT = 5;
    static constexpr int GOODS_TYPE_EMPOLY = 6;

    int buyType = 0;
    std::string resource; ///< the icon's name
    int pageIndex = 0;
    int hot = 0;
    int coin = 0;
    int cash = 0;
    int recruitCard = 0;
    double coinDisc = 0;
    double cashDisc = 0;
    double recruitCardDisc = 0;
    int available = 0;
    int sortId = 0;
    double cdtime = 0;
    int vipLevLimit = 0;
    /// Null unless it is a recruitment offer.
    Ref<HeroRecruitData> heroRecruitData;

    void importData(const Value& row) override;

    bool isKi() const { return pageIndex == GOODS_TYPE_KI; }
    bool isProp() const { return pageIndex == GOODS_TYPE_PROP; }
    bool isGift() const { return pageIndex == GOODS_TYPE_GIFT; }
    bool isEmploy() const { return pageIndex == GOODS_TYPE_EMPOLY; }
    bool isAvailable() const { return available > 0; }
    bool isHot() const { return hot > 0; }
    bool isCoinBuy() const { return buyType == BUY_TYPE_COIN; }
    bool isCashBuy() const { return buyType == BUY_TYPE_CASH; }
    /// In its own currency.
    int price() const { return isCashBuy() ? cash : coin; }

    /// Milliseconds; runs down by itself to 0.
    double remainTime() const;
    void setRemainTime(double remaining);

private:
    double endsAt_ = 0;
};

} // namespace vaq
