/*
 * Shows a busy hero in one of three layouts and passes taps on to the callbacks of the latest
 * showData call. showData stops the old count, stores the callbacks, then picks a branch by what
 * the hero is doing. Both practice branches hand completeCallback to the count-down; work counts
 * without one, and a deployed hero has no count at all.
 */
#include "features/practice/ComponentState.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Lang.h"
#include "data/manager/ManagerJob.h"
#include "data/player/HeroData.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
// The state of a working hero is its job's id, unless the server only says that it works.
std::string workText(const HeroData& hero)
{
    // A state of 12 looks up "12_1"; without such a row the hero's own status message is shown.
    const Value& job = ManagerJob::jobTable.at(std::to_string(hero.state) + "_1");
    return job.isMissing() ? hero.getStatusMsg()
                           : getLang("functions.hero.ComponentState_1") + job["name"].toText() + ")";
}
} // namespace

ComponentState::ComponentState(const Ref<UI>& group)
    : view(group)
    , btnAcc_(makeTextButton(group, "txtAcc", "btnAcc"))
{
    // The handlers read the stored callbacks at the time of the tap, so they are connected once
    // and showData only swaps the callbacks.
    btnAcc_->released.connect(this, [this] {
        call(fastCallback_);
        HardGuideManager::startGuideStep(16006);
    });
    makeTextButton(view, "txtBreak", "btnBreak")->released.connect(this, [this] { call(breakCallback_); });
    // No layout lists this button, so hiding it once here is enough.
    makeTextButton(view, "txtComplete", "btnComplete")->setVisible(false);
    countDown_.setText(view->text("txtTime"));
    registerGuideTarget();
}

void ComponentState::registerGuideTarget() const
{
    HardGuideManager::registerTarget(16005, btnAcc_->getGuidePatch());
}

void ComponentState::showData(
    const Ref<HeroData>& heroData, Callback fastCallback, Callback breakCallback, Callback completeCallback)
{
    // Not every branch starts a new count. Without this, the count of the hero shown before would
    // run on and could still fire its completion.
    stopCount();
    fastCallback_ = std::move(fastCallback);
    breakCallback_ = std::move(breakCallback);
    const int64_t seconds = toInt64(heroData->stateEndTime() / 1000);

    if (heroData->isPracticing()) {
        const auto row = heroData->getTemplate();
        showLayout(Layout::Practice, "");
        showLevels(
            row ? row->level : heroData->level, "functions.hero.ComponentState_5", "functions.hero.ComponentState_4");
        // Stands after the layout and levels, because with no time left it runs the completion at
        // once, and that may redraw the bar.
        countDown_.startCount(seconds, std::move(completeCallback));
    } else if (heroData->isPracticSkill()) {
        // A skill practice without an end time gets the Work layout, which hides the speed-up and
        // break buttons and both levels.
        showLayout(heroData->stateEndTime() > 0 ? Layout::Practice : Layout::Work, "");
        // During a skill practice the hero's state tells which skill it is, so it serves as the
        // key to the level.
        showLevels(heroData->getSkillLevel(heroData->state), "functions.hero.ComponentState_3",
            "functions.hero.ComponentState_2");
        countDown_.startCount(seconds, std::move(completeCallback));
    } else if (heroData->isWorking()) {
        showLayout(Layout::Work, workText(*heroData));
        countDown_.startCount(seconds);
    } else if (heroData->isDeploy()) {
        showLayout(Layout::Deploy, getLang("functions.hero.ComponentState_0"));
    }
}

void ComponentState::showLayout(Layout layout, const std::string& detail)
{
    view->text("txt_detail")->setText(detail);
    // Practice shows both groups of parts, Work only the second, Deploy neither.
    setPartsVisible(view, {"btnAcc", "btnBreak", "child_2", "txt_level", "txt_nextLevel"}, layout == Layout::Practice);
    setPartsVisible(view, {"child_0", "txtTime"}, layout != Layout::Deploy);
}

void ComponentState::showLevels(int level, const char* nowSuffixKey, const char* nextSuffixKey)
{
    view->text("txt_level")->setText(std::to_string(level) + getLang(nowSuffixKey));
    view->text("txt_nextLevel")->setText(std::to_string(satAdd(level, 1)) + getLang(nextSuffixKey));
}

} // namespace vaq
