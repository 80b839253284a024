// Rows of the tables of hero jobs.
#pragma once

#include "data/BaseData.h"

namespace vaq {

/// A job slot.
struct JobItemTemplate : BaseData {
    /// The values of `openFactor`.
    enum Opening { kByLevel = 1, kByCash, kByVip };

    int openFactor = 0;
    int param = 0; ///< the level, gold or VIP level that opens it

    void importData(const Value& row) override;
    /// The refusal of a way of opening.
    static std::string getStr_1(int opening);
    /// The question asked before the slot is opened.
    std::string getStr_2() const;
};

/// A kind of job at one level and duration.
struct JobTypeTemplate : BaseData {
    int level = 0;
    int gridNumber = 0; ///< the duration, 0 to 4
    std::string income;
    int needExp = 0; ///< to leave this level
    std::string describe;
    int spendTime = 0;
    int champExpInc = 0;
    int champJobExpInc = 0;

    void importData(const Value& row) override;
};

} // namespace vaq
