/*
 * Fades the picture of a hero's former form into that of its next one. showUI lays a second
 * picture over the inherited one, show loads both and starts a one-second pause, and transform
 * then turns the wheel and crosses the two alphas. Closing cancels the pause.
 */
#include "features/hero/HeroStairAnimation.h"

#include "data/handover/HeroReveal.h"
#include "features/growth/HeroLooks.h"

namespace vaq {
namespace {
constexpr double kPauseSeconds = 1;
constexpr double kFadeSeconds = 0.3;
} // namespace

void HeroStairAnimation::showUI(const Ref<UI>& group)
{
    ComposeAnimation::showUI(group);
    newForm_ = skin->add<Picture>();
    newForm_->setName("newForm");
    newForm_->setPosition(img_profile->position());
    newForm_->setScale(img_profile->scaleX());
}

void HeroStairAnimation::show(const ViewData& data)
{
    composeData = data.record<ComposeData>();
    const auto former = composeData ? ManagerHero::getChampion_one(composeData->heroID) : nullptr;
    img_profile->setSource(portraitOf(former));
    // An earlier run faded this picture out to 0.
    img_profile->setAlpha(1);
    // The data names the former form only; the new one is found through its nextSkinId.
    newForm_->setSource(portraitOf(former ? ManagerHero::getChampion(former->nextSkinId, 1) : nullptr));
    newForm_->setVisible(false);
    newForm_->setAlpha(0);
    ui_wheel->setVisible(false);
    pause_ = delayedCall(kPauseSeconds, then(&HeroStairAnimation::transform));
}

void HeroStairAnimation::transform()
{
    ui_wheel->setVisible(true);
    turnRound();
    newForm_->setVisible(true);
    tween(img_profile, kFadeSeconds, Ease::InOut)->alpha(0);
    tween(newForm_, kFadeSeconds, Ease::InOut)->alpha(1);
}

void HeroStairAnimation::onClose()
{
    ComposeAnimation::onClose();
    newForm_->setSource("");
    // Closed within the first second, the view would otherwise still start its transformation.
    if (pause_)
        pause_->cancel();
}

} // namespace vaq
