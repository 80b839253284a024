/*
 * Shows a short message on a plate through one shared sprite that takes no touches. A call of show
 * puts the sprite into the container and starts a chain: fade in, wait, fade out, leave the
 * parent. The tweens run on the inner sprite, so a new message can stop the old chain there before
 * it starts its own.
 */
#include "ui/boxes/FloatTip.h"

#include "core/Config.h"
#include "core/Global.h"
#include "display/Tween.h"
#include "ui/layout/SkinManager.h"

namespace vaq {
namespace {
constexpr Rect kMessageBox{110, 500, 658, 100};
constexpr double kPlateMargin = 20;
constexpr double kFadeSeconds = 0.5;
} // namespace

FloatTip::FloatTip()
    : inner_(add<Sprite>())
    , plate_(inner_->add<Scale9Image>(Global::skinManager->getLibraryScale9Texture("a-29")))
    , message_(inner_->add<TextField>(kMessageBox.width, kMessageBox.height, "", Config::fontName, 30, 0xFFFFFF))
{
    setName("FloatTip");
    setTouchable(false);
    message_->setAutoScale(true);
    inner_->setPosition(kMessageBox.x, kMessageBox.y);
    inner_->setAlpha(0);
}

const Ref<FloatTip>& FloatTip::getInstance()
{
    static const auto instance = make<FloatTip>();
    return instance;
}

void FloatTip::show(const Ref<Sprite>& container, const std::string& msg, double delayTime)
{
    container->addChild(getInstance());
    getInstance()->start(msg, delayTime);
}

void FloatTip::start(const std::string& msg, double delayTime)
{
    message_->setText(msg);
    // Read after the text is set, because the plate follows the bounds of the new message, with 20
    // to spare on each side.
    const Rect plate = message_->textBounds().inflated(kPlateMargin);
    plate_->setPosition(plate.x, plate.y);
    plate_->setSize(plate.width, plate.height);

    // Without this, the fade-out of an earlier message would go on and take the new one away. The
    // alpha is left as it is, so a half-faded tip brightens from there.
    removeTweens(inner_);
    tween(inner_, kFadeSeconds, Ease::InOut)->alpha(1).onComplete(then([=, this] { fadeOut(delayTime); }));
}

void FloatTip::fadeOut(double delayTime)
{
    // The delay counts from the end of the fade-in: a delayTime of 2 keeps the tip up for 0.5 + 2
    // + 0.5 = 3 seconds.
    tween(inner_, kFadeSeconds, Ease::InOut)->delay(delayTime).alpha(0).onComplete(then(&FloatTip::removeFromParent));
}

} // namespace vaq
