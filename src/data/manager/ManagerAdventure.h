// The campaign's tables, and the copies of the player's chapters, rounds and current run.
#pragma once

#include "data/reply/AdventureData.h"

namespace vaq {

class ManagerAdventure {
public:
    // The tables.

    static inline RecordTable<AdvChapterTemplate> advChapterTable;
    static inline RecordTable<AdvRoundTemplate> advRoundTable;
    static inline RecordTable<AdvDifficultyTemplate> advRoundDiffiTable;
    static inline RecordTable<AdvTaskTemplate> advTaskTable;

    /// Also makes the campaign's requests mark the caches dirty.
    static void init();
    static Ref<AdvChapterTemplate> getAdventureChapter(int id) { return advChapterTable.at(id); }
    static Ref<AdvRoundTemplate> getAdventureRound(int id) { return advRoundTable.at(id); }
    /// The table's first.
    static Ref<AdvRoundTemplate> getDefaultRound();
    static Ref<AdvDifficultyTemplate> getAdvRoundDiffi(int roundId, int diffiIndex);
    static Ref<AdvTaskTemplate> getAdventureTask(int id) { return advTaskTable.at(id); }
    static RecordTable<AdvRoundTemplate> getAdvChapterRoundList(int chapterId);
    static RecordTable<AdvTaskTemplate> getAdvDiffiTaskList(int roundId, int diffi);

    // The player's progress.

    static inline bool isAdvChaptersDirty = true;
    static inline bool isAdvRoundsDirty = true;
    static inline bool isAdvProgressDirty = true;
    static inline Ref<AdvProgressData> currentProgress;
    static inline RecordTable<AdvChapterData> playerAdvChapter;
    /// Chapter, then round; only the chapters fetched so far.
    static inline Hashtable<int, RecordTable<AdvRoundData>> playerAdvChapterRoundUnlock;
    /// The round and difficulty that the campaign enters next; a fetched run sets them.
    static inline int selectedRoundId = -1;
    static inline int selectedDifficulty = 1;

    // Each asks the server when its cache is dirty, and else calls back at once.
    static void refreshAdvChapterList(Callback callback = {});
    static void refreshAdvRoundList(Callback callback, int chapterId);
    /// A reply without the run does not call back.
    static void refreshCurrentProgress(Callback callback = {});
    static bool isRoundPass(int chapterId, int roundId, int diffi);
    static void clearPlayerData();
};

} // namespace vaq
