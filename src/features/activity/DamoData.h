// What the skill enlightenment event's replies say: the hero and skill in enlightenment with the free tries and the
// rates of every skill seen (record 3501), and the event's times (record 2502).
#pragma once

#include "base/Value.h"

#include <cmath>
#include <map>

namespace vaq {

struct DamoSkillData {
    int skillId = 0;
    int baseRate = 0; ///< percent
    int incRate = 0; ///< a bonus in percent; 0 for none
    int cash = 0; ///< the gold of one paid try

    void importData(const Value& record);
};

struct DamoActivStatus {
    double remSecs = NAN; ///< until the next reset
    double activRemSecs = NAN; ///< until the event ends
    std::string closeText = "undefined";

    void importData(const Value& record);
    /// False while no time is known.
    bool isActivEnd() const { return activRemSecs <= 0; }
};

struct DamoInfoData {
    int champId = 0;
    int skillId = 0;
    int count = 0; ///< free tries left
    int totalCount = 0;
    /// The skill last tapped on the strip since the last hero pick; replies never change it.
    int selectSkillId = 0;
    /// Hero id to skill id to rates; only grows.
    std::map<int, std::map<int, DamoSkillData>> herosTable;

    void importData(const Value& record);
    /// The rates of the current hero and skill, or null.
    const DamoSkillData* getSkillProb() const;
};

} // namespace vaq
