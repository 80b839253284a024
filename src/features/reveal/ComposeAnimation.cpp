/*
 * Turns a wheel once around a hero's portrait in three seconds, then closes and runs the callback
 * of the record it was shown with. The record is kept from show until the turn ends and is dropped
 * before its callback runs.
 */
#include "features/reveal/ComposeAnimation.h"

#include "core/FilePathHelper.h"
#include "display/Picture.h"
#include "display/Tween.h"

#include <numbers>

namespace vaq {
namespace {
constexpr double kLeftMargin = 15;
constexpr double kPortraitScale = 1.6;
constexpr double kPortraitWidth = 280;
constexpr double kPortraitTop = 140;
constexpr const char* kDefaultPortrait = "qiuchuji";
constexpr double kTurnSeconds = 3;
} // namespace

std::string ComposeAnimation::portraitPath(const std::string& imgURL)
{
    return imgURL.empty() ? "" : FilePathHelper::getPath("assets/heroImage/" + imgURL + ".png");
}

void ComposeAnimation::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    skin->setX(kLeftMargin);
    ui_wheel = skin->child("group_wheel");
    ui_wheel->centerPivot();

    const Rect background = skin->child("img_bg")->bounds();
    img_profile = skin->add<Picture>(portraitPath(kDefaultPortrait));
    img_profile->setScale(kPortraitScale);
    // Centres a portrait taken as 280 wide: on a background 480 wide it starts 100 in from the
    // left edge.
    img_profile->setPosition(background.x + (background.width - kPortraitWidth) / 2, background.y + kPortraitTop);
}

void ComposeAnimation::show(const ViewData& data)
{
    // Without a record the wheel still turns, but the portrait is left as it is and no new
    // callback is stored.
    if (const auto record = data.record<ComposeData>()) {
        composeData = record;
        img_profile->setSource(portraitPath(record->imgURL()));
    }
    turnRound();
}

void ComposeAnimation::turnRound()
{
    // A show during a turn starts over from 0; the old tween must go first, or its end would close
    // the pop-up early.
    removeTweens(ui_wheel);
    ui_wheel->setRotation(0);
    tween(ui_wheel, kTurnSeconds, Ease::InOut)
        ->rotation(2 * std::numbers::pi)
        .onComplete(then(&ComposeAnimation::onStopped));
}

void ComposeAnimation::onStopped()
{
    close();
    // Taken out first: the callback may start the next reveal.
    if (const auto played = std::exchange(composeData, nullptr))
        call(played->callBack);
}

void ComposeAnimation::onClose()
{
    img_profile->setSource("");
}

} // namespace vaq
