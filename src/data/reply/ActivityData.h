// What the server says of the rebates, the money trees and the flash sale.
#pragma once

#include "data/BaseData.h"
#include "data/handover/IconData.h"

namespace vaq {

struct RechargeRebateData : BaseData {
    std::string msg;
    int64_t playerId = 0;
    int recharge = 0;
    int rechargeLevel = 0; ///< the highest tier reached
    std::string rewardLevel; ///< one flag a tier, joined by ","; 1 is claimed
    double leftTime = -1; ///< milliseconds

    void importData(const Value& row) override;
};

struct ActivRebateData : BaseData {
    std::string msg;
    int64_t playerId = 0;
    int cashCost = 0;
    int costLevel = 0; ///< the highest tier reached
    std::string rebateLevel; ///< one flag a tier, joined by ","; 1 is claimed
    double leftTime = -1; ///< milliseconds

    void importData(const Value& row) override;
};

struct MoneyTreeData : BaseData {
    int minTimes = 0; ///< shakes of one harvest
    int maxTimes = 0;
    int maxCoins = 0;
    int needGrowSecs = 0;
    int needDeathSecs = 0;
    int activStatus = 0;
    int treeStatus = 0; ///< 2: grown
    int growSecs = 0;
    int remSecs = 0;
    int remCdSecs = 0; ///< until it is grown
    int isVip = 0;
    double dailyRemSecs = 0;
    Value dailyPlant; ///< today's plantings: [remaining, maximum]
    int remPlantNum = 0;
    int maxPlantNum = 0;
    int eachCoins = 0;
    std::string plantShowedCount;

    void importData(const Value& row) override;
};

struct VipTreeData : MoneyTreeData {
    int vipLev = 0;
    int vipLevLimit = 0;
    int cash = 0; ///< the price of one more planting
    Value buyCount; ///< such purchases: [remaining, maximum]
    int remBuyCount = 0;
    int maxBuyCount = 0;
    std::string desc; ///< shown when none is left
    std::string buyShowedCount;

    void importData(const Value& row) override;
};

/// An offer of the flash sale.
struct SecondKillData : BaseData {
    int sortId = 0;
    int coin = 0;
    int cash = 0;
    int number = 0; ///< items left
    int limitVip = 0;
    int buyed = 0;
    int quality = 0;
    std::string icon;
    std::string income;
    double createdTime = 0;
    double remainTime = 0; ///< milliseconds; set by the page

    void importData(const Value& row) override;
    bool isCash() const { return cash > 0; }
    int price() const { return isCash() ? cash : coin; }
    bool enable() const { return remainTime > 0 && number > 0 && buyed == 0; }
    Ref<IconData> exportIconData() const;
};

} // namespace vaq
