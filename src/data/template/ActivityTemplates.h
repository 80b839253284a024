// Rows of the events hall's tables.
#pragma once

#include "data/BaseData.h"

namespace vaq {

/// A page of the hall.
struct ActivityTemplate : BaseData {
    std::string index; ///< the id as text
    int sortId = 0;
    int level = 0;
    std::string icon;
    std::string bg;
    std::string showText; ///< invites the player to the page
    // From the server's list.
    int status = 0;
    int tagValue = 0; ///< the badge: below 0 an exclamation mark, 0 none

    void importData(const Value& row) override;
    bool isOpen() const { return status == 1; }
};

/// A tier of the spending rebate.
struct ActivityRebateTemplate : BaseData {
    int minConsume = 0;
    std::string income;

    void importData(const Value& row) override;
};

/// A tier of the recharge rebate.
struct RchargeRebateTemplate : BaseData {
    int minRecharge = 0;
    std::string income;

    void importData(const Value& row) override;
};

struct ActivityWishTemplate : BaseData {
    int quality = 0;
    int fiveElem = 0;
    std::string props;
    std::string showIcon; ///< item ids joined by ","

    void importData(const Value& row) override;
};

struct ActivityGoddessTemplate : BaseData {
    int level = 0;
    int needExp = 0;
    int lossExp = 0;
    double intervalTime = 0;
    std::string increaseExp;
    std::string props;
    std::string showIcon; ///< item ids joined by ","

    void importData(const Value& row) override;
};

/// A pair of heroes to collect.
struct SingleTempalate : BaseData {
    int type = 0; ///< its group
    std::string heroId; ///< two ids joined by ","
    int exp = 0;

    void importData(const Value& row) override;
};

} // namespace vaq
