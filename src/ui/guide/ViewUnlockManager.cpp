/*
 * Keeps the set of unlocked feature types and makes the registered controls match it. Types enter
 * the set from the server's record, from a guide series or from the player's level, and each
 * passes through unlockViewByType, which refreshes the type's control. Controls may be registered
 * before or after their type is unlocked, since registerView applies the current state too.
 */
#include "ui/guide/ViewUnlockManager.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/Service.h"
#include "ui/widgets/ToggleButton.h"

namespace vaq {
namespace {
constexpr int kUnlockedFeatures = 1701;

// Types "4", "5" and "6" have no feature in this edition, but the server keeps them.
constexpr std::pair<int, const char*> kTypeOfSeries[] = {{1, UnlockType::kMarket}, {2, UnlockType::kKi},
    {3, UnlockType::kEquipment}, {4, UnlockType::kDiceBoard}, {5, UnlockType::kJobs}, {6, "4"}, {8, "6"}, {11, "5"},
    {19, UnlockType::kArena}};
} // namespace

ViewUnlockManager& ViewUnlockManager::instance()
{
    static ViewUnlockManager manager;
    return manager;
}

void ViewUnlockManager::init(const MsgTable& msg)
{
    if (!msg.containsKey(kUnlockedFeatures))
        return;
    // Emptied before the controls are gone through, so that another player's login first locks
    // them all; the loop below then opens what the new list names.
    unlocked_.clear();
    // A shorter list never locks a control again, unless it is another player's list.
    if (std::exchange(playerId_, Global::playerID) != Global::playerID) {
        activities_.clear();
        for (const auto& [type, control] : controls_)
            applyLock(type, control);
    }
    for (const std::string& type : split(msg.at(kUnlockedFeatures)["info"].toText(), ",")) {
        if (!type.empty())
            unlockViewByType(type);
    }
}

void ViewUnlockManager::unlockViewByType(const std::string& type)
{
    unlocked_.insert(type);
    if (const auto found = controls_.find(type); found != controls_.end())
        applyLock(type, found->second);
}

void ViewUnlockManager::unlockView(const std::string& type)
{
    if (isViewUnlock(type))
        return;
    // The control opens without waiting for the server. A reply with record 1701 then replaces the
    // whole set through init.
    unlockViewByType(type);
    Service::Instance().system_funcUnlock(
        then([this](const std::string& text) { init(Parser::parseMsg(text)); }), type);
}

void ViewUnlockManager::registerView(const std::string& type, const Ref<Node>& view, bool isLocked, bool isHidden)
{
    // One control is kept per type, so a later registration replaces the earlier one.
    if (Config::enableModuleUnlock)
        applyLock(type, controls_[type] = {view, isLocked, isHidden});
}

void ViewUnlockManager::unlockByGuideStep(int sectionID)
{
    // Series and type numbers differ: series 4 unlocks type "7".
    for (const auto& [series, type] : kTypeOfSeries) {
        if (series == sectionID)
            unlockView(type);
    }
}

void ViewUnlockManager::applyLock(const std::string& type, const Control& control)
{
    const bool isOpen = isViewUnlock(type);
    control.view->setVisible(isOpen || !control.isHidden);
    if (const auto button = control.view.as<ToggleButton>()) {
        button->setEnabled(isOpen);
        // With isLocked false a closed button is disabled but not marked as locked; opening clears
        // the mark in either case.
        if (isOpen || control.isLocked)
            button->setLocked(!isOpen);
    }
}

} // namespace vaq
