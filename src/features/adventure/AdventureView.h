// The campaign's controller: where the player stands, the switch between its five screens, and the unlock flow.
// The round and difficulty selected for entry are ManagerAdventure's, since a fetched run sets them too.
#pragma once

#include "core/ViewData.h"
#include "data/Income.h"
#include "data/reply/AdventureData.h"

namespace vaq {

class AdventureView {
public:
    static constexpr std::string_view VIEW_CHAPTER = "view_chapter";
    static constexpr std::string_view VIEW_ROUND = "view_round";
    /// Enters the selected round on the server first.
    static constexpr std::string_view VIEW_SCENE = "view_scene";
    static constexpr std::string_view VIEW_FIGHT = "view_fight";
    static constexpr std::string_view VIEW_DEPLOY = "view_deploy";

    static inline int currentChapterId = 0;
    static inline int currentRoundId = 0;
    static inline int currentDifficulty = 1;
    static inline Ref<AdvTaskTemplate> currentTaskTemplate;
    static inline Ref<AdvUnlockData> currentUnlockData;
    static inline int selectedChapterId = -1;
    /// The round was entered from the round list, so its opening talk is due.
    static inline bool isClickEnterScene = false;
    static inline bool isInit = false;
    /// A chapter has just opened; the round list moves on to it.
    static inline bool isGotoNextChapter = false;

    /// Brings the run and the chapters up to date. Does not call back when the server reports no run record.
    static void init(Callback callback = {});
    static void gotoView(std::string_view name, ViewData data = {}, bool isForce = false);
    static void enterRoundView() { gotoView(VIEW_ROUND); }
    static void startSceneCallBack(const std::string& text);
    /// Makes the run of a reply to `adv_startRound` the current one; false for any other reply.
    static bool takeRun(const std::string& text);

    static bool hasProgress();
    static Ref<AdvProgressData> getCurrentProgress();
    /// Forgets the run, reads it again and shows the round list.
    static void resetRound();
    /// Tells what a finished round has opened.
    static void startUnlock(const Ref<AdvUnlockData>& unlock);

    // The dialogues at the end of the current round and task.
    static void startRoundTalk();
    static void startTaskTalk(Callback whenOver = {});

    // Held for features that have not asked for them yet.
    /// The player's record of the current chapter, its current round and that round's current difficulty; null
    /// where a level above is missing.
    static Ref<AdvChapterData> getCurrentChapterData();
    static Ref<AdvRoundData> getCurrentRoundData();
    static Ref<AdvDifficultyData> getCurrentDiffiData();
    /// A box with the difficulty line of the unlock record, then the round-end dialogue; nothing without a line.
    static void showDifficultyNotice();
    static std::string getResetPrompt();
    /// Difficulties 1 to 4, else empty.
    static std::string getDifficultyName(int difficulty);
    /// The round list of chapter 1.
    static void gotoFirstChapter();
    /// Enters the round again when the reply says that the round entry is due.
    static void onRoundEntryDue(const std::string& text);

    /// The current task's name in the statistics.
    static std::string getMissionId();
    /// The first item of a reward text, else its recruit cards.
    static std::optional<ItemInfo> getIncomeResult(const std::string& rewardText);

private:
    static void enterSelectedRound();
    static void followRun(const AdvProgressData& run);
    static void showRewardNotice(const Callback& next);
    static void showUnlockNotice();
};

} // namespace vaq
