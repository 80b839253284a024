/*
 * Moves the player between the campaign's screens and keeps the ids of the current chapter, round
 * and difficulty beside the run itself. Entering a round asks the server to start it, and the
 * scene opens only once the reply has been accepted as the new run. After a finished round, a
 * chain of notices leads to the closing dialogue, each step handing the next one on as a callback,
 * while the run is reset and the round list loaded.
 */
#include "features/adventure/AdventureView.h"

#include "core/Config.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerAdventure.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/talk/TalkManager.h"

namespace vaq {
namespace {
constexpr int kRunStarted = 704;
// The reply that asks for the round to be entered again.
constexpr std::string_view kRoundEntryDue = "705";

ItemInfo cardsOf(const Income& income, const char* nameKey)
{
    return {.url = "card.png", .name = getLang(nameKey), .quality = 1, .num = income.card};
}

// The object list must not be empty; both callers test that first.
ItemInfo firstItemOf(const Income& income)
{
    ItemInfo info = IncomeManager::getInfoById(income.obj.front().id);
    info.num = income.obj.front().num;
    return info;
}
} // namespace

void AdventureView::init(Callback callback)
{
    // The run is read before the chapters, so the current ids already match it when the callback
    // runs. isInit turns true only after that callback.
    ManagerAdventure::refreshCurrentProgress([callback] {
        if (hasProgress())
            followRun(*getCurrentProgress());
        ManagerAdventure::refreshAdvChapterList([callback] {
            call(callback);
            isInit = true;
        });
    });
}

// Only the round list receives the data and the force flag. A name that matches none of the five
// does nothing.
void AdventureView::gotoView(std::string_view name, ViewData data, bool isForce)
{
    ViewManager& views = *Global::viewManager;
    if (name == VIEW_CHAPTER)
        views.show(Screen::AdventureChapter);
    else if (name == VIEW_ROUND)
        views.show(Screen::AdventureRound, std::move(data), isForce);
    else if (name == VIEW_SCENE)
        enterSelectedRound();
    else if (name == VIEW_FIGHT)
        views.show(Screen::AdventureTaskFight);
    else if (name == VIEW_DEPLOY)
        views.show(Screen::AdventureTaskDeploy);
}

void AdventureView::enterSelectedRound()
{
    if (!ManagerAdventure::currentProgress)
        ManagerAdventure::currentProgress = make<AdvProgressData>();
    // References, so a corrected round or difficulty is written back to ManagerAdventure and stays
    // selected for later entries.
    int& roundId = ManagerAdventure::selectedRoundId;
    int& difficulty = ManagerAdventure::selectedDifficulty;
    if (roundId < 1) {
        const auto first = ManagerAdventure::getDefaultRound();
        if (!first)
            return IOManager::addLog("AdventureView: the round table is empty");
        roundId = first->id;
    }
    // A difficulty out of range, such as 0 when none was picked, falls back to 1.
    if (difficulty < 1 || difficulty > AdvRoundTemplate::kDifficulties)
        difficulty = 1;
    Service::Instance().adv_startRound(&startSceneCallBack, roundId, difficulty);
}

void AdventureView::startSceneCallBack(const std::string& text)
{
    if (takeRun(text))
        Global::viewManager->show(Screen::AdventureScene);
}

// The current run is replaced only after the reply code has matched, so a refused start leaves the
// old run and ids as they were.
bool AdventureView::takeRun(const std::string& text)
{
    const Value reply = Parser::parse(text);
    if (reply["msg"].toInt() != kRunStarted)
        return false;
    ManagerAdventure::currentProgress = make<AdvProgressData>(reply);
    followRun(*getCurrentProgress());
    return true;
}

// Copies the ids out of the run, because the reward notice and the closing dialogue still read
// them after resetRound has reset it.
void AdventureView::followRun(const AdvProgressData& run)
{
    currentChapterId = run.chapterid;
    currentRoundId = run.roundid;
    currentDifficulty = run.diffi;
}

bool AdventureView::hasProgress()
{
    // A run object can be present and yet empty, so both are tested.
    return getCurrentProgress() && !getCurrentProgress()->isEmpty();
}

Ref<AdvProgressData> AdventureView::getCurrentProgress()
{
    return ManagerAdventure::currentProgress;
}

void AdventureView::resetRound()
{
    if (const auto run = getCurrentProgress())
        run->reset();
    // Set ahead of init, which begins by refreshing the run.
    ManagerAdventure::isAdvProgressDirty = true;
    init(&enterRoundView);
}

// A first perfect pass shows the reward, then what was unlocked, then the dialogue. A later
// perfect pass leaves out the unlock notice, a normal or difficulty pass leaves out the reward,
// and any other result goes straight to the dialogue. The first-time test has to precede the
// general perfect one to keep its extra step.
void AdventureView::startUnlock(const Ref<AdvUnlockData>& unlock)
{
    currentUnlockData = unlock;
    if (unlock->unlockround >= Config::advRoundIdToResetStory)
        ViewUnlockManager::instance().unlockView(UnlockType::kRoundReset);
    if (unlock->isChapterUnlock())
        isGotoNextChapter = true;

    if (unlock->isFirstPerfectPassRound())
        showRewardNotice(&showUnlockNotice);
    else if (unlock->isPerfectPassRound())
        showRewardNotice(&startRoundTalk);
    else if (unlock->isNormalPassRound() || unlock->isDiffiPassRound())
        showUnlockNotice();
    else
        startRoundTalk();
    resetRound(); // the round list comes up beneath the notices
}

// Continues with next in every case: at once when there is neither a card nor an object to show,
// otherwise through the alert.
void AdventureView::showRewardNotice(const Callback& next)
{
    const auto row = ManagerAdventure::getAdvRoundDiffi(currentRoundId, currentDifficulty);
    const auto income = IncomeManager::unpackIncome(row ? row->perfectIncome : "");
    if (income->card <= 0 && income->obj.empty())
        return next();
    // Cards take precedence here, while getIncomeResult prefers the object: a reward of 5 cards
    // and one item is announced as cards but previewed as the item.
    const ItemInfo shown =
        income->card > 0 ? cardsOf(*income, "functions.adventure.AdventureView_1") : firstItemOf(*income);
    Global::viewManager->dropAlert(
        getLang("functions.adventure.AdventureView_2"), shown.url, shown.name, shown.num, "", false, next);
}

// Needs currentUnlockData, which startUnlock stores before it starts the chain. Without a message
// the dialogue starts directly, and neither the event nor the chapter refresh takes place.
void AdventureView::showUnlockNotice()
{
    const AdvUnlockData& unlock = *currentUnlockData;
    const std::string message = unlock.getNormalUnlockMsg();
    if (message.empty())
        return startRoundTalk();
    Config::controller->onEvent(
        "关卡解锁", Value::object({{"解锁回", unlock.unlockround}, {"解锁难度", unlock.unlockdiffi}}), true);
    Global::viewManager->alert(message, false, &startRoundTalk);
    ManagerAdventure::refreshAdvChapterList();
}

void AdventureView::startRoundTalk()
{
    TalkManager::startCommonTalk(TalkStatusData(currentRoundId, TalkStatusData::ROUND_STATUS_END));
}

void AdventureView::startTaskTalk(Callback whenOver)
{
    // Without a current task the dialogue is looked up under id 0.
    const int taskId = currentTaskTemplate ? currentTaskTemplate->id : 0;
    TalkManager::startCommonTalk(TalkStatusData(taskId, TalkStatusData::TASK_STATUS_END), std::move(whenOver));
}

Ref<AdvChapterData> AdventureView::getCurrentChapterData()
{
    return ManagerAdventure::playerAdvChapter.at(currentChapterId);
}

Ref<AdvRoundData> AdventureView::getCurrentRoundData()
{
    const auto chapter = getCurrentChapterData();
    // A missing chapter gives null here, and getCurrentDiffiData passes a missing round on in the
    // same way.
    return chapter ? chapter->getRoundData(currentRoundId) : nullptr;
}

Ref<AdvDifficultyData> AdventureView::getCurrentDiffiData()
{
    const auto round = getCurrentRoundData();
    return round ? round->getDiffiByIndex(currentDifficulty) : nullptr;
}

void AdventureView::showDifficultyNotice()
{
    const std::string message = currentUnlockData ? currentUnlockData->getDiffiUnlockMsg() : "";
    if (!message.empty())
        Global::viewManager->alert(message, false, &startRoundTalk);
}

std::string AdventureView::getResetPrompt()
{
    return getLang("functions.adventure.AdventureView_8");
}

std::string AdventureView::getDifficultyName(int difficulty)
{
    static constexpr std::string_view kNames[] = {"functions.adventure.AdventureView_7",
        "functions.adventure.AdventureView_6", "functions.adventure.AdventureView_5",
        "functions.adventure.AdventureView_4"};
    // Difficulty 1 reads entry 0 and difficulty 4 reads entry 3, so 0 and 5 must be turned away
    // before the lookup.
    if (difficulty < 1 || difficulty > static_cast<int>(std::size(kNames)))
        return "";
    return getLang(std::string(kNames[difficulty - 1]));
}

void AdventureView::gotoFirstChapter()
{
    // The chapter is handed over through this field, as the view data stays empty.
    selectedChapterId = 1;
    gotoView(VIEW_ROUND, {}, true);
}

// Enters with whatever round and difficulty are selected at that moment; other replies are
// ignored.
void AdventureView::onRoundEntryDue(const std::string& text)
{
    if (Parser::parse(text)["msg"].toText() == kRoundEntryDue)
        enterSelectedRound();
}

std::string AdventureView::getMissionId()
{
    if (!currentTaskTemplate)
        return getLang("functions.adventure.AdventureView_0");
    return fmt::format("{}: {}", currentTaskTemplate->id, currentTaskTemplate->name);
}

// Returns nullopt when the reward holds neither an object nor a card, so callers must test the
// result.
std::optional<ItemInfo> AdventureView::getIncomeResult(const std::string& rewardText)
{
    const auto income = IncomeManager::unpackIncome(rewardText);
    if (!income->obj.empty())
        return firstItemOf(*income);
    if (income->card > 0)
        return cardsOf(*income, "functions.adventure.AdventureView_3");
    return std::nullopt;
}

} // namespace vaq
