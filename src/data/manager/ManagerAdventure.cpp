/*
 * Loads the campaign tables and keeps three caches of the player's progress, for chapters, rounds
 * and the current run. Each cache has a dirty flag, which service signals set and a refresh clears
 * when it sends its request. Replies replace the cached records, and the reply for the run also
 * moves the selected round and difficulty. Callers should refresh first and read the caches from
 * the callback.
 */
#include "data/manager/ManagerAdventure.h"

#include "base/Text.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/DataManager.h"

namespace vaq {
namespace {

constexpr int kCurrentRun = 704;

void markRunDirty()
{
    ManagerAdventure::isAdvProgressDirty = true;
}

void markAllDirty()
{
    ManagerAdventure::isAdvChaptersDirty = ManagerAdventure::isAdvRoundsDirty = true;
    markRunDirty();
}

/// Clears the flag and answers true, or calls back when it was clear already.
bool mustFetch(bool& isDirty, const Callback& callback)
{
    // The flag is cleared when the request is about to leave, so a second refresh before the reply
    // does not ask again but is called back with the old cache.
    if (std::exchange(isDirty, false))
        return true;
    call(callback);
    return false;
}

// Builds a fresh table from the fields of `progress`. Each record is stored under the id that it
// holds after its import, so the import has to come before the `put`.
template <class Record>
RecordTable<Record> readProgress(const std::string& reply)
{
    const Value parsed = Parser::parse(reply);
    RecordTable<Record> table;
    for (const auto& [key, value] : parsed["progress"].fields()) {
        const auto record = make<Record>();
        record->importKeyObject(key, value);
        table.put(record->id, record);
    }
    return table;
}

} // namespace

void ManagerAdventure::init()
{
    // In this order, since difficulties collect their tasks and rounds their difficulties.
    DataManager::escapeTemplateData(advChapterTable, "adventure_chapter");
    DataManager::escapeTemplateData(advTaskTable, "adventure_task");
    DataManager::escapeTemplateData(advRoundDiffiTable, "adventure_round_diffi");
    DataManager::escapeTemplateData(advRoundTable, "adventure_round");

    // A change of progress touches only the run, while a finished round can also change what the
    // chapter and round lists say.
    Service::advProgressChanged.connect(&markRunDirty);
    Service::advRoundFinished.connect(&markAllDirty);
}

Ref<AdvRoundTemplate> ManagerAdventure::getDefaultRound()
{
    // The size is tested first because an empty key list has no front.
    return advRoundTable.size() > 0 ? advRoundTable.at(advRoundTable.keys().front()) : nullptr;
}

Ref<AdvDifficultyTemplate> ManagerAdventure::getAdvRoundDiffi(int roundId, int diffiIndex)
{
    // Round 12 at difficulty 3 is row 123. The index must stay below 10, or ids would collide:
    // round 1 with 11 gives 21, the same as round 2 with 1. The product is taken as a double, so
    // it cannot overflow an int.
    return advRoundDiffiTable.at(toInt(roundId * 10.0 + diffiIndex));
}

RecordTable<AdvRoundTemplate> ManagerAdventure::getAdvChapterRoundList(int chapterId)
{
    return selectRecords(advRoundTable, [=](const AdvRoundTemplate& round) { return round.chapterId == chapterId; });
}

RecordTable<AdvTaskTemplate> ManagerAdventure::getAdvDiffiTaskList(int roundId, int diffi)
{
    return selectRecords(
        advTaskTable, [=](const AdvTaskTemplate& task) { return task.roundId == roundId && task.diffiLev == diffi; });
}

void ManagerAdventure::refreshAdvChapterList(Callback callback)
{
    if (!mustFetch(isAdvChaptersDirty, callback))
        return;
    Service::Instance().adv_chapterList([callback](const std::string& reply) {
        playerAdvChapter = readProgress<AdvChapterData>(reply);
        call(callback);
    });
}

void ManagerAdventure::refreshAdvRoundList(Callback callback, int chapterId)
{
    // One flag serves the rounds of all chapters. A chapter not fetched yet has to set it, or the
    // call would be answered without any rounds to show.
    if (!playerAdvChapterRoundUnlock.containsKey(chapterId))
        isAdvRoundsDirty = true;
    if (!mustFetch(isAdvRoundsDirty, callback))
        return;
    const auto onReply = [callback, chapterId](const std::string& reply) {
        playerAdvChapterRoundUnlock.put(chapterId, readProgress<AdvRoundData>(reply));
        call(callback);
    };
    Service::Instance().adv_roundList(onReply, chapterId);
}

void ManagerAdventure::refreshCurrentProgress(Callback callback)
{
    if (!mustFetch(isAdvProgressDirty, callback))
        return;
    Service::Instance().adv_curRound([callback](const std::string& reply) {
        const MsgTable records = Parser::parseMsg(reply);
        if (!records.containsKey(kCurrentRun))
            return;
        currentProgress = make<AdvProgressData>(records.at(kCurrentRun));
        // A run without a round or difficulty leaves the player's own selection as it was.
        if (currentProgress->roundid > 0)
            selectedRoundId = currentProgress->roundid;
        if (currentProgress->diffi > 0)
            selectedDifficulty = currentProgress->diffi;
        call(callback);
    });
}

// A round without a record counts as not passed, as does a difficulty whose progress is 0.
bool ManagerAdventure::isRoundPass(int chapterId, int roundId, int diffi)
{
    const auto round = playerAdvChapterRoundUnlock.at(chapterId).at(roundId);
    return round && round->getDiffiProgress(diffi) > 0;
}

// Puts the caches and the selection back to their starting values, and marks everything dirty so
// that the next refreshes ask the server.
void ManagerAdventure::clearPlayerData()
{
    currentProgress = nullptr;
    playerAdvChapter.clear();
    playerAdvChapterRoundUnlock.clear();
    selectedRoundId = -1;
    selectedDifficulty = 1;
    markAllDirty();
}

} // namespace vaq
