// The player's way through the campaign as the server reports it. A progress value is a percentage:
// below 0 locked, above 0 passed, from 100 the perfect reward is gained.
#pragma once

#include "data/template/AdventureTemplates.h"

namespace vaq {

struct AdvDifficultyData : BaseData {
    int progress = -1;
    int score = 0;
    Ref<AdvDifficultyTemplate> templateRow;

    int getProgressRatio() const { return progress; }
};

/// An opened round.
struct AdvRoundData : BaseData {
    Value progress; ///< one for each difficulty, as received
    Value score;
    int latelyDiffi = 1; ///< the difficulty played last
    Ref<AdvRoundTemplate> templateRow;
    RecordTable<AdvDifficultyData> diffiTable;

    void importKeyObject(const std::string& key, const Value& value) override;
    /// The hardest open difficulty, or null.
    Ref<AdvDifficultyData> getLatestDiff() const;
    Ref<AdvDifficultyData> getDiffiByIndex(int diffi) const { return diffiTable.at(diffi); }
    /// 0 outside 1 to 4.
    int getDiffiProgress(int diffi) const;
};

/// An opened chapter.
struct AdvChapterData : BaseData {
    int score = 0;
    // The progress at difficulties 1 to 4.
    int hard0 = 0;
    int hard1 = 0;
    int hard2 = 0;
    int hard3 = 0;
    Ref<AdvChapterTemplate> templateRow;
    RecordTable<AdvRoundTemplate> roundTotalList;

    void importKeyObject(const std::string& key, const Value& value) override;
    /// The opened rounds; null until they have been fetched, and good until the next fetch.
    const RecordTable<AdvRoundData>* roundUnlockList() const;
    Ref<AdvRoundData> getRoundData(int roundId) const;
};

/// The run: the round and difficulty being played, with the state of its tasks.
struct AdvProgressData : BaseData {
    int chapterid = -1;
    int roundid = -1;
    int diffi = -1;
    int progress = 0;
    Value taskinfo; ///< task id to {num}: its completions, or "E" once it has ended
    Value deployinfo; ///< task id to the hero deployed on it
    Ref<AdvRoundTemplate> roundTemplate;
    Ref<AdvDifficultyTemplate> diffiTemplate;

    explicit AdvProgressData(const Value& record = {});

    void importData(const Value& record) final;
    void resetTemplates(int roundID, int diffiIndex);
    void reset();

    bool isEmpty() const { return chapterid <= 0 || roundid <= 0 || diffi <= 0; }
    bool isSameRound(const Ref<AdvRoundData>& round) const;
    bool needReset(int roundID, int diffiIndex) const;
    /// A fraction of the total; 0 when the total is unknown or 0.
    double getProgressRatio() const;
    /// 1 for an ended task, -1 for one that is not listed.
    int getTaskCompleteNum(int taskId) const;
    bool isTaskBegin(int taskId) const { return getTaskCompleteNum(taskId) > 0; }
    bool isTaskEnd(int taskId) const;
    /// -1 for none.
    int getDeployHero(int taskId) const;
};

/// What finishing a round has opened.
struct AdvUnlockData : BaseData {
    static constexpr int UNLOCK_TYPE_NONE = 0;
    static constexpr int UNLOCK_TYPE_ROUND = 1;
    static constexpr int UNLOCK_TYPE_CHAPTER = 2;

    int msg = 0;
    int unlocktype = 0;
    int unlockdiffi = 0;
    int unlockround = 0; ///< for a chapter, one of its rounds
    int isPerfect = 0;

    void importData(const Value& record) override;

    bool isNormalPassRound() const { return unlocktype > 0; }
    bool isDiffiPassRound() const { return unlockdiffi > 0; }
    bool isPerfectPassRound() const { return isDiffiPassRound() && isPerfect > 0; }
    bool isFirstPerfectPassRound() const { return isNormalPassRound() && isPerfectPassRound(); }
    bool isPassRound() const { return isPerfectPassRound() || isNormalPassRound(); }
    bool isChapterUnlock() const { return unlocktype == UNLOCK_TYPE_CHAPTER; }
    bool isRoundUnlock() const { return unlocktype == UNLOCK_TYPE_ROUND; }

    std::string getDiffiUnlockMsg() const;
    /// Announces the round or chapter, then the difficulty.
    std::string getNormalUnlockMsg() const;
};

} // namespace vaq
