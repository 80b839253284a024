/*
 * Turns the server's campaign records into objects joined with their table rows. Opened chapters
 * and rounds are imported by key, the current run is kept in one record that looks up its rows
 * only when round or difficulty changes, and the unlock record builds the messages shown after a
 * round. Difficulties count from 1, while the lists received and the key table below count from 0,
 * so each access subtracts 1.
 */
#include "data/reply/AdventureData.h"

#include "base/Text.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "data/manager/ManagerAdventure.h"

namespace vaq {
namespace {

constexpr int kDifficulties = AdvRoundTemplate::kDifficulties;

// The key numbers run against the difficulties: difficulty 1 uses the key ending in 3, difficulty
// 4 the one ending in 0.
constexpr const char* kDifficultyOpened[kDifficulties]{"data.adventure.AdvUnlockData_3",
    "data.adventure.AdvUnlockData_2", "data.adventure.AdvUnlockData_1", "data.adventure.AdvUnlockData_0"};

bool isDifficulty(int diffi)
{
    return diffi >= 1 && diffi <= kDifficulties;
}

} // namespace

void AdvRoundData::importKeyObject(const std::string& key, const Value& value)
{
    id = toInt(key);
    progress = value["prog"];
    score = value["score"];
    // A round without a last difficulty starts at 1, so the value can be used as a difficulty
    // directly.
    latelyDiffi = value["latelyDiffi"].toInt() != 0 ? value["latelyDiffi"].toInt() : 1;
    templateRow = ManagerAdventure::getAdventureRound(id);
    for (int diffi = 1; diffi <= kDifficulties; ++diffi) {
        const auto difficulty = make<AdvDifficultyData>();
        if (templateRow)
            difficulty->templateRow = templateRow->getDiffiTemplate(diffi);
        else
            Global::viewManager->alert(getLang("data.adventure.round.AdvRoundData_0") + formatNumber(id));
        // An entry is made even without a row, with id 0, so a lookup of difficulties 1 to 4 finds
        // an object whose templateRow may be null.
        difficulty->id = difficulty->templateRow ? difficulty->templateRow->id : 0;
        difficulty->progress = getDiffiProgress(diffi);
        difficulty->score = score[diffi - 1].toInt();
        diffiTable.put(diffi, difficulty);
    }
}

Ref<AdvDifficultyData> AdvRoundData::getLatestDiff() const
{
    // Searches from the hardest down. A progress of 0 is open but not passed, so 100, 40, -1, -1
    // gives difficulty 2.
    for (int diffi = kDifficulties; diffi >= 1; --diffi) {
        if (const auto difficulty = getDiffiByIndex(diffi); difficulty && difficulty->progress >= 0)
            return difficulty;
    }
    return nullptr;
}

int AdvRoundData::getDiffiProgress(int diffi) const
{
    return isDifficulty(diffi) ? progress[diffi - 1].toInt() : 0;
}

void AdvChapterData::importKeyObject(const std::string& key, const Value& value)
{
    id = toInt(key);
    score = value["score"].toInt();
    const Value& progress = value["prog"];
    hard0 = progress[0].toInt();
    hard1 = progress[1].toInt();
    hard2 = progress[2].toInt();
    hard3 = progress[3].toInt();
    templateRow = ManagerAdventure::getAdventureChapter(id);
    roundTotalList = ManagerAdventure::getAdvChapterRoundList(id);
}

// The key is tested first, so a chapter not yet fetched differs from one fetched with no opened
// rounds. The pointer leads into the manager's own table; do not keep it.
const RecordTable<AdvRoundData>* AdvChapterData::roundUnlockList() const
{
    const auto& fetched = ManagerAdventure::playerAdvChapterRoundUnlock;
    return fetched.containsKey(id) ? &fetched.at(id) : nullptr;
}

Ref<AdvRoundData> AdvChapterData::getRoundData(int roundId) const
{
    return ManagerAdventure::playerAdvChapterRoundUnlock.at(id).at(roundId);
}

AdvProgressData::AdvProgressData(const Value& record)
{
    importData(record);
}

void AdvProgressData::importData(const Value& record)
{
    // A null record leaves the current run as it is; reset is the way to clear it.
    if (record.isNull())
        return;
    // Sets roundid and diffi as well as their rows. Assigning the two ids beforehand would make
    // them look unchanged, and the old rows would stay.
    resetTemplates(record["roundid"].toInt(), record["diffi"].toInt());
    chapterid = record["chapterid"].toInt();
    progress = record["progress"].toInt();
    taskinfo = record["taskinfo"];
    deployinfo = record["deployinfo"];
}

void AdvProgressData::resetTemplates(int roundID, int diffiIndex)
{
    // The same pair keeps its rows without a new lookup.
    if (roundID == roundid && diffiIndex == diffi)
        return;
    roundid = roundID;
    diffi = diffiIndex;
    // A round that the tables lack must not keep the rows of the one before.
    roundTemplate = roundid > 0 ? ManagerAdventure::getAdventureRound(roundid) : nullptr;
    diffiTemplate = roundTemplate && diffi > 0 ? roundTemplate->getDiffiTemplate(diffi) : nullptr;
}

void AdvProgressData::reset()
{
    *this = AdvProgressData();
}

bool AdvProgressData::isSameRound(const Ref<AdvRoundData>& round) const
{
    // The chapter is compared through the round's row, so a round without a row never matches.
    return round && round->templateRow && chapterid == round->templateRow->chapterId && roundid == round->id;
}

bool AdvProgressData::needReset(int roundID, int diffiIndex) const
{
    // Ids below 1 name no real round or difficulty and so never ask for a reset. The method only
    // answers and changes nothing.
    return roundID >= 1 && diffiIndex >= 1 && (roundID != roundid || diffiIndex != diffi);
}

double AdvProgressData::getProgressRatio() const
{
    // Held as a double so that the division keeps its fraction: 30 of 120 gives 0.25.
    const double total = diffiTemplate ? diffiTemplate->totalProgress : 0;
    return total != 0 ? progress / total : 0;
}

int AdvProgressData::getTaskCompleteNum(int taskId) const
{
    // Must come before the number is read, since the "E" of an ended task is not a number and
    // would otherwise come out as -1.
    if (isTaskEnd(taskId))
        return 1;
    const double completions = taskinfo[formatNumber(taskId)]["num"].toNumber();
    // A task that is not listed has no number here. It fails the comparison and gives -1, while a
    // listed task with no completions gives 0.
    return completions >= 0 ? toInt(completions) : -1;
}

bool AdvProgressData::isTaskEnd(int taskId) const
{
    return taskinfo[formatNumber(taskId)]["num"].toText() == "E";
}

int AdvProgressData::getDeployHero(int taskId) const
{
    const Value& hero = deployinfo[formatNumber(taskId)];
    // Null is tested first, because converting it could not be told from a stored 0.
    return hero.isNull() ? -1 : hero.toInt();
}

void AdvUnlockData::importData(const Value& record)
{
    msg = record["msg"].toInt();
    unlocktype = record["unlocktype"].toInt();
    unlockdiffi = record["unlockdiffi"].toInt();
    unlockround = record["unlockround"].toInt();
    isPerfect = record["isPerfect"].toInt();
}

std::string AdvUnlockData::getDiffiUnlockMsg() const
{
    return isDifficulty(unlockdiffi) ? getLang(kDifficultyOpened[unlockdiffi - 1]) : std::string();
}

std::string AdvUnlockData::getNormalUnlockMsg() const
{
    const auto round = ManagerAdventure::getAdventureRound(unlockround);
    // The record names only a round, so the chapter is found through it. If either row is missing,
    // round and chapter go unannounced, but a difficulty still is.
    const auto chapter = round ? ManagerAdventure::getAdventureChapter(round->chapterId) : nullptr;
    std::vector<std::string> parts;
    if (chapter && isRoundUnlock())
        parts.push_back(round->name + getLang("data.adventure.AdvUnlockData_4"));
    if (chapter && isChapterUnlock())
        parts.push_back(chapter->name + getLang("data.adventure.AdvUnlockData_5"));
    if (isDifficulty(unlockdiffi))
        parts.push_back(getDiffiUnlockMsg());
    // A blank line separates the parts. Type 1 with difficulty 2 gives the round's message and
    // then the difficulty's; with nothing opened the text is empty.
    return join(parts, "\n\n");
}

} // namespace vaq
