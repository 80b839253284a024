/*
 * Decides whether a soft hint may appear and shows it, at most once per player until the tables
 * are reset. Two tables keyed by step number hold the state: one marks the steps already shown,
 * the other the steps that are open. Screens, closed hints and other callers go through gotoStep,
 * which updates the tables and saves them under the player's id. init must run first, since an
 * empty prefix turns every request down.
 */
#include "ui/guide/HelpManager.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/So.h"
#include "ui/ViewBase.h"

namespace vaq {
namespace {
constexpr int kCoinStep = 2;
constexpr int kVipStep = 12;
constexpr int kRoundSceneStep = 8;
constexpr int stepArray[] = {1, 2, 12, 3, 4, 5, 6, 8, 10, 11};

constexpr std::pair<Screen, int> kScreenTriggers[] = {
    {Screen::AdventureScene, kRoundSceneStep},
    {Screen::HomeView, HelpManager::kHomeStep},
    {Screen::Hero, 3},
    {Screen::HeroList, 4},
    {Screen::RoomPractice, 6},
    {Screen::PropertyAddView, 5},
};

// A table is stored as two lists, under "<name>_keys" and "<name>_values".
Hashtable<int, int> readTable(const std::string& name)
{
    Hashtable<int, int> table;
    const std::string keys = So::getValue(name + "_keys").toText();
    const auto values = split(So::getValue(name + "_values").toText(), ",");
    size_t index = 0;
    // Empty text gives no keys, and a key without a matching value reads as 0: keys "1,2,12" with
    // values "1,1" leave step 12 at 0.
    for (const std::string& key : keys.empty() ? std::vector<std::string>() : split(keys, ",")) {
        table.put(toInt(key), index < values.size() ? toInt(values[index]) : 0);
        ++index;
    }
    return table;
}

void writeTable(const std::string& name, const Hashtable<int, int>& table)
{
    So::save(name + "_keys", fmt::format("{}", fmt::join(table.keys(), ",")));
    So::save(name + "_values", fmt::format("{}", fmt::join(table.values(), ",")));
}
} // namespace

HelpManager& HelpManager::instance()
{
    static HelpManager manager;
    return manager;
}

void HelpManager::init()
{
    keyPrefix_ = std::to_string(Global::playerID);
    stepFinishTable_ = readTable(keyPrefix_ + "_help_finish");
    stepTriggerTable_ = readTable(keyPrefix_ + "_help_trigger");
    if (Config::enableSoftGuideReset || stepFinishTable_.size() == 0)
        reset();
}

void HelpManager::reset()
{
    stepFinishTable_.clear();
    stepTriggerTable_.clear();
    // Steps 1 and 10 start closed and wait for unlockTrigger; the others are open from the start.
    for (const int step : stepArray) {
        stepFinishTable_.put(step, 0);
        stepTriggerTable_.put(step, step == kHomeStep || step == kFightTalkStep ? 0 : 1);
    }
}

bool HelpManager::gotoStep(int index)
{
    const bool isForcedGuideRunning = Config::enableHardGuide && Global::isHardGuiding;
    // A step that is missing from the trigger table counts as open.
    const bool isBlocked = stepTriggerTable_.containsKey(index) && stepTriggerTable_.at(index) == 0;
    if (!Config::enableSoftGuide || isForcedGuideRunning || keyPrefix_.empty() || stepFinishTable_.at(index) == 1
        || isBlocked)
        return false;

    currentIndex_ = index;
    stepFinishTable_.put(index, 1);
    Global::viewManager->addNewHelp(Screen::HelpView, index);
    // Must come before the save: showing step 8 opens step 10, and that has to reach the device
    // too.
    openTrigger(index);
    saveToLocal();
    return true;
}

void HelpManager::gotoAndBack(int index, Callback callBack)
{
    callBack_ = std::move(callBack);
    // A step that is turned down gives the callback back at once, and emptying the member keeps a
    // later tap from calling it again.
    if (!gotoStep(index))
        call(std::exchange(callBack_, {}));
}

void HelpManager::openTrigger(int index)
{
    if (index == kRoundSceneStep)
        unlockTrigger(kFightTalkStep);
}

void HelpManager::triggerByView(const Ref<ViewBase>& view)
{
    for (const auto& [screen, step] : kScreenTriggers) {
        if (screen == view->screen() && view->isReadyForHint())
            gotoStep(step);
    }
}

void HelpManager::triggerByOrder()
{
    // Closing step 1 leads to step 2, and closing 2 leads to 12 unless isAppStore is set.
    if (currentIndex_ == kCoinStep && !Global::isAppStore)
        gotoStep(kVipStep);
    else if (currentIndex_ == kHomeStep)
        gotoStep(kCoinStep);
}

void HelpManager::onClickHelp()
{
    hide();
    // A hint opened here is already up when the callback runs.
    triggerByOrder();
    call(std::exchange(callBack_, {}));
}

void HelpManager::hide()
{
    Global::viewManager->removePopUp(Screen::HelpView);
}

void HelpManager::saveToLocal() const
{
    writeTable(keyPrefix_ + "_help_finish", stepFinishTable_);
    writeTable(keyPrefix_ + "_help_trigger", stepTriggerTable_);
}

} // namespace vaq
