/*
 * Runs the forced guide as a state machine over the step table: a step must be triggered, then it
 * starts once, and its start marks it finished and triggers what it opens. initMsg skips the
 * series already recorded; screens register targets and trigger steps, and a step whose target is
 * missing waits in the pending set. Taps come back through clickToNext, which closes the current
 * step and starts its successor. All of it shares one Progress, replaced when the player changes,
 * and a table of targets that is kept.
 */
#include "ui/guide/HardGuideManager.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Debug.h"
#include "core/So.h"
#include "data/manager/ManagerHelp.h"
#include "ui/ViewBase.h"
#include "ui/guide/GuideSteps.h"
#include "ui/guide/ViewUnlockManager.h"

namespace vaq {
namespace {
constexpr int kGuideRecords = 1702;
constexpr int kRecruitmentSeries = 1;
constexpr int kLastRecruitmentStep = 1006;
constexpr int kBeforeFirstJobStep = 5003;

constexpr std::pair<Screen, int> kScreenTriggers[] = {
    {Screen::ShopView, 1003},
    {Screen::MeetList, 4003},
    {Screen::JobView, 5003},
    {Screen::JobSelect, 5005},
    {Screen::Hero, 2004},
    {Screen::Hero, 6004},
    {Screen::Hero, 8004},
    {Screen::Hero, 16004},
    {Screen::HeroUpgrade, 16007},
    {Screen::HomeView, 11002},
    {Screen::RareBook, 11003},
    {Screen::BookRob, 11006},
    {Screen::RoleInfoView, 3003},
};

/// Where one player stands.
struct Progress {
    std::optional<int64_t> playerId;
    std::set<int> triggered;
    // Filled when a step starts, not when the player completes it, or when its whole series is
    // ended.
    std::set<int> finished;
    std::set<int> pending; // asked for before the target was there
    std::vector<int> recordedSeries;
    int currentStepID = -1;
};

Progress progress;
// Screens live for the whole run, so their targets serve every player.
std::map<std::pair<int, int>, Ref<Node>> registerTable;

std::string playerHardGuides()
{
    return std::to_string(Global::playerID) + "_hard_guides";
}

/// False when it was known already.
bool recordSeries(int series)
{
    const bool isNew = std::ranges::count(progress.recordedSeries, series) == 0;
    if (isNew)
        progress.recordedSeries.push_back(series);
    return isNew;
}

void reportStep(int stepID, const char* tracePrefix)
{
    // The capture copies the pointer, not the text, so the prefix must outlive the reply; both
    // callers pass a literal.
    ManagerHelp::requestHardGuide([=](const std::string& reply) { Debug::Trace(tracePrefix + reply); }, stepID);
}

void replayLocalRecord()
{
    for (const std::string& entry : split(So::getValue(playerHardGuides()).toText(), ",")) {
        const int series = toInt(entry);
        // recordSeries comes last because it also stores: a series out of range must not be
        // recorded, and one already known from the message is neither reported nor skipped again.
        if (series <= 0 || series >= GuideStep::kPerSeries || !recordSeries(series))
            continue;
        reportStep(GuideStep::firstOf(series), "initGuideCallBack msg: ");
        HardGuideManager::skipGuideSeries(GuideStep::firstOf(series));
        ViewUnlockManager::instance().unlockByGuideStep(series);
    }
}
} // namespace

void HardGuideManager::init()
{
    if (progress.playerId == Global::playerID)
        return;
    // Only a change of player has an old guide to close; on the first call playerId is empty.
    if (progress.playerId) {
        Global::viewManager->removePopUp(Screen::HardGuideView);
        Global::isHardGuiding = false;
    }
    progress = {.playerId = Global::playerID};
}

void HardGuideManager::initMsg(const MsgTable& msg)
{
    if (!msg.containsKey(kGuideRecords))
        return;
    init();
    // A negative id would make endGuideSeries act on the current step's series; 0 belongs to a
    // series with no listed steps.
    for (const Value& stepID : msg.at(kGuideRecords)["info"].items())
        skipGuideSeries(std::max(stepID.toInt(), 0));
    replayLocalRecord();
    ViewUnlockManager::instance().unlockUpToLevel(Global::playerLevel);
}

void HardGuideManager::registerDisplayObject(int stepID, int bubbleID, const Ref<Node>& disp)
{
    registerTable[{stepID, bubbleID}] = disp;
    // Bubble 0 alone does not start a pending step, so registerTarget stores 0 first and the start
    // on 1 finds it.
    if (bubbleID >= 1 && progress.pending.contains(stepID))
        startGuideStep(stepID);
}

void HardGuideManager::registerTarget(int stepID, const Ref<Node>& disp)
{
    registerDisplayObject(stepID, 0, disp);
    registerDisplayObject(stepID, 1, disp);
}

Ref<Node> HardGuideManager::targetOf(int stepID, int bubbleID)
{
    const auto found = registerTable.find({stepID, bubbleID});
    return found != registerTable.end() ? found->second : nullptr;
}

void HardGuideManager::startGuideStep(int stepID)
{
    const GuideStep* step = GuideStep::find(stepID);
    if (!Config::enableHardGuide || !step || isGuideStepFinish(stepID) || !isGuideStepUnlock(stepID))
        return;
    if (step->waitsForTarget && !targetOf(stepID, 0)) {
        progress.pending.insert(stepID);
        return;
    }

    Config::controller->onEvent("新手引导", Value::object({{"步骤编号", stepID}}), true);
    Global::isHardGuiding = true;
    progress.currentStepID = stepID;
    progress.finished.insert(stepID);
    progress.triggered.insert(step->opens.begin(), step->opens.end());
    Global::viewManager->addNewHelp(Screen::HardGuideView, *step);

    if (GuideStep::seriesOf(stepID) != kRecruitmentSeries)
        reportStep(stepID, "guideCallBack msg: ");
    recordSeries(GuideStep::seriesOf(stepID));
    // Saved from the first started step on, so a later run skips the whole series even if it broke
    // off midway.
    So::save(playerHardGuides(), fmt::format("{}", fmt::join(progress.recordedSeries, ",")));
}

// Triggers the listed steps of the series. For 2001 without completion, 2011 and 2015 are taken
// out and wait for 2010 and 2014 to open them; with completion nothing is left out.
void HardGuideManager::unlockGuideStep(int stepID, bool isCompleted)
{
    progress.triggered.insert(stepID);
    for (const GuideStep& step : GuideStep::stepList()) {
        if (GuideStep::seriesOf(step.id) != GuideStep::seriesOf(stepID))
            continue;
        if (step.waitsForEarlierStep && !isCompleted)
            progress.triggered.erase(step.id);
        else
            progress.triggered.insert(step.id);
    }
    recordSeries(GuideStep::seriesOf(stepID));
}

bool HardGuideManager::isGuideStepUnlock(int stepID)
{
    return progress.triggered.contains(stepID);
}

bool HardGuideManager::isGuideStepFinish(int stepID)
{
    return progress.finished.contains(stepID);
}

void HardGuideManager::endGuideSeries(int stepID)
{
    // With no step started yet, -1 / 1000 is 0, a series without steps.
    const int series = GuideStep::seriesOf(stepID < 0 ? progress.currentStepID : stepID);
    for (const GuideStep& step : GuideStep::stepList()) {
        if (GuideStep::seriesOf(step.id) == series)
            progress.finished.insert(step.id);
    }
    Global::isHardGuiding = false;
}

void HardGuideManager::skipGuideSeries(int stepID)
{
    unlockGuideStep(stepID, true);
    endGuideSeries(stepID);
}

void HardGuideManager::stopGuide()
{
    Global::viewManager->removePopUp(Screen::HardGuideView);
    // Between the steps of a series the flag stays true; closing the last one ends the guiding
    // state.
    if (const GuideStep* step = GuideStep::find(progress.currentStepID); step && step->isLast())
        Global::isHardGuiding = false;
    if (progress.currentStepID == kLastRecruitmentStep)
        indicateRequested.emit();
}

void HardGuideManager::clickToNext()
{
    // Closes the old view before startGuideStep can add the next. stopGuide keeps currentStepID,
    // so the lookup below still finds the step being left.
    stopGuide();
    const GuideStep* step = GuideStep::find(progress.currentStepID);
    if (!step)
        return;
    // A next of 0 has no entry in the table, so nothing starts.
    startGuideStep(step->next);
    // Not after the skip control, which would leave the list stuck.
    if (step->id == kBeforeFirstJobStep && Global::isHardGuiding)
        jobListMustStop.emit();
}

void HardGuideManager::triggerByView(const Ref<ViewBase>& view)
{
    for (const auto& [screen, stepID] : kScreenTriggers) {
        // No early exit: Hero is listed four times, and startGuideStep turns away steps that are
        // locked, finished or not in the table.
        if (screen == view->screen())
            startGuideStep(stepID);
    }
}

int HardGuideManager::currentStepID()
{
    return progress.currentStepID;
}

} // namespace vaq
