// Rows of the dice board's tables.
#pragma once

#include "data/BaseData.h"

namespace vaq {

/// A board.
struct MapTemplate : BaseData {
    std::string unlockText;
    std::string showReward; ///< an item id
    std::string finishReward;

    void importData(const Value& row) override;
};

/// A square.
struct MapDataTemplate : BaseData {
    int mapId = 0;
    int positionId = 0;
    std::string nextPositionId; ///< several are joined by ","; empty at the end of the path
    int x = 0; ///< the column, from 1
    int y = 0;
    int terrainId = 0;

    void importData(const Value& row) override;
};

struct TerrainTemplate : BaseData {
    std::string resources; ///< the icon's name
    std::string events;

    void importData(const Value& row) override;
};

struct MeetEventTemplate : BaseData {
    /// The values of `showType`.
    enum Kind { kQuiz = 1, kFight, kChoice, kTrap, kReward, kLottery = 7, kStamina, kExperience, kMessage };

    std::string resource;
    int showType = 0;
    std::string showText;
    std::string param; ///< the enemies of a fight, or the factor of a stamina or experience gain
    int nextId = 0;
    int type = 0;

    void importData(const Value& row) override;
};

struct MeetQuestionTemplate : BaseData {
    std::string showText;
    std::string answers; ///< four, joined by ";"
    int realIdx = 0;

    void importData(const Value& row) override;
};

} // namespace vaq
