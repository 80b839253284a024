/*
 * Fills the practice bar and sends its one button to one of two callbacks. showPractice stores
 * both and decides from its flags which of them a tap runs, so each call replaces what the button
 * did before.
 */
#include "features/practice/ComponentParctice.h"

#include "core/Lang.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

ComponentParctice::ComponentParctice(const Ref<UI>& group)
    : view(group)
    , btnPractice(makeTextButton(group, "txt_36", "img_6"))
{
    btnPractice->released.connect(this, &ComponentParctice::onButton);
}

void ComponentParctice::showPractice(
    bool isUpgrade, int cost, int64_t time, bool canPractice, Callback callback, Callback fastPracticeCallback)
{
    ispractice_ = true;
    callback_ = std::move(callback);
    fillCallback_ = std::move(fastPracticeCallback);
    // Only a practice for a level can be short of experience: for a skill, the button runs
    // callback_ even when canPractice is false.
    isExpShort_ = isUpgrade && !canPractice;

    const char* levelLabel = canPractice ? "functions.hero.ComponentParctice_1" : "functions.hero.ComponentParctice_2";
    btnPractice->setText(getLang(isUpgrade ? levelLabel : "functions.hero.ComponentParctice_0"));
    const auto need = view->group("need");
    need->text("txt_3")->setText(std::to_string(cost));
    need->text("txt_1")->setText(timeFormat_.getTimeString(time));
    setPartsVisible(need, {"txt_0", "txt_1", "img_time"}, isUpgrade);
    if (isUpgrade)
        HardGuideManager::registerTarget(16004, btnPractice->getGuidePatch());
}

void ComponentParctice::onButton()
{
    // Filling returns early, so the guide step below starts only after the practice callback has
    // run.
    if (isExpShort_)
        return call(fillCallback_);
    call(callback_);
    HardGuideManager::startGuideStep(16005);
}

} // namespace vaq
