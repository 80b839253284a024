// Rows of the campaign's tables: chapters of rounds, each at four difficulties with their tasks.
#pragma once

#include "data/BaseData.h"
#include "data/template/AdventureNeeds.h"

namespace vaq {

struct AdvChapterTemplate : BaseData {
    void importData(const Value& row) override { importBase(row); }
};

struct AdvTaskTemplate : BaseData {
    static constexpr int TYPE_FIGHT = 0;
    static constexpr int TYPE_DEPLOY = 1;
    static constexpr int TYPE_BOSS = 2;

    int icon = 0; ///< 1 deploy, 2 boss, 3 talk, else fight
    int needCount = 0; ///< completions that a deploy task needs
    int taskType = 0;
    int roundId = 0;
    int diffiLev = 0;
    int isPassRound = 0;
    int actionCost = 0; ///< stamina
    int progressInc = 0;
    int progressNeed = 0; ///< the run's progress from which it shows
    int deployCount = 0;
    int showPercent = 0; ///< where a boss sits on the progress bar
    int positionX = 0; ///< 0: at random
    int positionY = 0;
    int idtype = 0;
    std::string position;
    std::string income;
    std::string failIncome;
    std::string npcHelper;
    std::string killNpc; ///< groups of monster ids
    std::string deployNeed;
    std::string taskDescribe;
    Ref<AdvDeployNeed> advDeployNeed;
    Ref<AdvFightNeed> advFightNeed;

    void importData(const Value& row) override;
    /// A story fight, whose line-up the server dictates.
    bool isFightNeed() const { return !npcHelper.empty(); }
    bool isBoss() const { return taskType == TYPE_BOSS; }
    /// Once it has ended the round may be finished.
    bool isKeyPoint() const { return isPassRound == 1; }
    bool isSkinIdDeploy() const { return idtype == AdvDeployNeed::kBySkinId; }
    bool isHeroIdDeploy() const { return idtype == AdvDeployNeed::kByHeroId; }
};

/// Collects its tasks as it is read.
struct AdvDifficultyTemplate : BaseData {
    int roundId = 0;
    int diffiLevel = 0;
    int suggestLevel = 0;
    int taskCount = 0;
    int totalProgress = 0;
    std::string income;
    std::string perfectIncome;
    std::string showPropId; ///< item ids joined by ","
    RecordTable<AdvTaskTemplate> taskTable;

    void importData(const Value& row) override;
    /// Where the bosses sit on the progress bar, as fractions of it.
    std::vector<double> getTaskBossList() const;
};

/// Collects its difficulties as it is read.
struct AdvRoundTemplate : BaseData {
    /// They count from 1.
    static constexpr int kDifficulties = 4;

    int roundId = 0;
    std::string mapUrl;
    int chapterId = 0;
    int nextRoundId = 0;
    int taskCount = 0;
    RecordTable<AdvDifficultyTemplate> diffiTable;

    void importData(const Value& row) override;
    Ref<AdvDifficultyTemplate> getDiffiTemplate(int diffi) const { return diffiTable.at(diffi); }
};

} // namespace vaq
