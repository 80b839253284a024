/*
 * Builds a hidden row of four buttons over a backing picture, with three stacked pictures per
 * button of which one is visible. initEnabled sets the looks from the player's rights and the
 * current speed, and has to run before the bar is first opened, since the constructor leaves the
 * pictures as they are. playAn then toggles the bar, and onButton answers a tap by running the
 * skip callback or by moving the selection and the speed together.
 */
#include "features/war/field/VelocityBtn.h"

#include "core/Config.h"
#include "core/Global.h"
#include "data/player/Player.h"
#include "display/Tween.h"
#include "features/war/field/SkillsLayer.h"
#include "features/war/resources/SkillManager.h"
#include "features/war/resources/WarUIManager.h"

namespace vaq {
namespace {
// By button, then by look. A button's number is also the VIP level that opens it.
constexpr const char* kPictures[][3] = {{"AN-w4", "AN-4", "AN-41"}, {"AN-4as", "AN-21", "AN-1"},
    {"AN-2", "AN-412", "AN-31"}, {"AN-3_1", "AN-124_1", "AN-234_1"}};
constexpr int kSkipButton = 3;
constexpr double kFirstButtonX = 235;
constexpr double kButtonPitch = 120;
constexpr double kSlideDistance = 250;
constexpr double kSlideTime = 0.15;
constexpr double kSlideStagger = 0.08;
constexpr double kSettleTime = 0.2;
} // namespace

VelocityBtn::VelocityBtn(Callback skipCall)
    : skipCall_(std::move(skipCall))
    , looks_(std::size(kPictures), kDisabled)
{
    setVisible(false);
    addChild(warImage("", "AN-5"));
    for (int i = 0; i < std::ssize(kPictures); ++i) {
        const auto button = add<Sprite>();
        button->setName("v_" + std::to_string(i));
        button->setX(kFirstButtonX + i * kButtonPitch);
        // Added in the order of Look, because setLook finds a picture by using the look as a child
        // index.
        for (const char* picture : kPictures[i])
            button->addChild(warImage("", picture));
        button->touched.connect(this, [this, i](TouchEvent& event) {
            event.stopBubbling();
            if (event.ended())
                onButton(i);
        });
        buttons_.push_back(button);
    }
}

bool VelocityBtn::hasPrivilege(int vipLevel)
{
    // A temporary VIP passes for whatever level is asked.
    return Global::player->vipLev >= vipLevel || Global::player->isTemporaryVIP3();
}

void VelocityBtn::onResize(double, double height)
{
    // With a height 100 above GameHeight, y is GameHeight + 50 - 70: 70 above the lower edge of a
    // centred game area.
    setPosition(20, height - (height - Config::GameHeight) / 2 - 70);
}

void VelocityBtn::initEnabled(bool isSkip)
{
    for (int speed = 0; speed < SkillManager::kSpeedCount; ++speed)
        setLook(speed, hasPrivilege(speed) ? kEnabled : kDisabled);
    // Comes after the loop, which would otherwise overwrite the selected look.
    setLook(SkillManager::getVelocityIndex(), kSelected);
    setLook(kSkipButton, isSkip ? kEnabled : kDisabled);
    setVisible(false);
}

void VelocityBtn::setLook(int button, Look look)
{
    looks_.at(button) = look;
    for (const Look each : {kDisabled, kEnabled, kSelected})
        buttons_.at(button)->childAt(each)->setVisible(each == look);
}

void VelocityBtn::playAn()
{
    if (SkillsLayer::isShowMaxFont || isSliding_)
        return;
    setVisible(!visible());
    if (!visible())
        return;

    // Blocks playAn during the slide; a second run would take a shifted x for a part's resting
    // place.
    isSliding_ = true;
    for (int i = 0; i < numChildren(); ++i) {
        const Ref<Node> part = childAt(i);
        part->setVisible(false);
        delayedCall(i * kSlideStagger, [part] {
            part->setVisible(true);
            // The target is read here, before moveBy shifts the part. In the other order the part
            // would stay 250 to the right.
            tween(part, kSlideTime)->x(part->x());
            part->moveBy(kSlideDistance, 0);
        });
    }
    // Five children give 4 * 0.08 + 0.2 = 0.52 s, just after the last slide ends at 0.32 + 0.15 =
    // 0.47 s.
    delayedCall((numChildren() - 1) * kSlideStagger + kSettleTime, then([this] { isSliding_ = false; }));
}

void VelocityBtn::onButton(int button)
{
    // Skipping depends on the fight, so its stored look decides; a speed asks the VIP right
    // afresh.
    const bool isOpen = button == kSkipButton ? looks_[button] == kEnabled : hasPrivilege(button);
    if (!isOpen)
        return Global::viewManager->floatTip("VIP " + std::to_string(button) + " ขึ้นไปถึงใช้ได้");
    if (button == kSkipButton)
        return call(skipCall_);

    const int former = SkillManager::getVelocityIndex();
    // Runs before the new selection, so tapping the current speed again still ends as selected.
    setLook(former, hasPrivilege(former) ? kEnabled : kDisabled);
    SkillManager::setVelocity(button);
    setLook(button, kSelected);
}

} // namespace vaq
