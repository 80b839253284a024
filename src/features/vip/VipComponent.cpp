/*
 * Draws the player's VIP level and the progress to the next one from the player record and the VIP
 * table. fill does the drawing, both from show and at each refresh of the record, while show also
 * restarts the button's pulse. The player record must exist by then, as fill reads it without a
 * check.
 */
#include "features/vip/VipComponent.h"

#include "base/Saturating.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "data/DataManager.h"
#include "data/manager/ManagerPlayer.h"
#include "data/player/Player.h"
#include "ui/widgets/Buttons.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr double kFillInset = 10;
constexpr double kPulseScale = 1.2;
} // namespace

VipComponent::VipComponent(const Ref<UI>& view, Callback callback, bool isButtonAnim)
    : view_(view)
    , callback_(std::move(callback))
    , isButtonAnim_(isButtonAnim)
{
    view_->setVisible(!Global::isAppStore);
    view_->text("txt_progress")->setHAlign(HAlign::Center);
    const auto button = view_->child("btn_go");
    onTouchEnd(button, this, [this] { call(callback_); });
    if (isButtonAnim_)
        buildPulse(button);
    ManagerPlayer::refreshed.connect(this, &VipComponent::fill);
}

void VipComponent::buildPulse(const Ref<Node>& button)
{
    const auto frame = [home = button->bounds()](int t, double scale) {
        // Shifts the button by half of its growth, so it swells around its centre: at scale 1.2, a
        // button 100 wide moves 10 to the left.
        const double shift = (scale - 1) / 2;
        return Frame{.t = t,
            .x = home.x - home.width * shift,
            .y = home.y - home.height * shift,
            .scaleX = scale,
            .scaleY = scale};
    };
    // The last two frames are alike, which makes a rest between pulses.
    pulse_.addTween(0, button, {frame(0, 1), frame(15, kPulseScale), frame(20, 1), frame(30, 1)});
    pulse_.driveBy(view_.get());
    pulse_.over.connect(&pulse_, &Timeline::replay);
    // The timeline replays itself whenever it ends, so leaving the stage has to stop it; show
    // starts it again.
    view_->removedFromStage.connect(&pulse_, &Timeline::stop);
}

void VipComponent::show()
{
    fill();
    if (isButtonAnim_)
        pulse_.replay();
}

void VipComponent::fill()
{
    const int level = Global::player->vipLev;
    const int recharged = Global::player->cashHistory;
    const auto levels = DataManager::vipTable.values();
    // Takes the table's last row as the highest level, so the hint for the next level disappears
    // there.
    view_->child("txt_next")->setVisible(!levels.empty() && level < levels.back()->vipLev);
    view_->text("txt_current")
        ->setText(getLang(level == 0 ? "functions.vip.VipComponent_3" : "functions.vip.VipComponent_2"));
    view_->text("txt_level")->setText(level == 0 ? "" : "VIP" + std::to_string(level));

    double fraction = 0;
    std::string progress = "MAX";
    // Without a row for the next level, the preset full text and empty bar stay. satAdd keeps the
    // largest int from overflowing.
    if (const auto next = DataManager::vipTable.at(satAdd(level, 1))) {
        view_->text("txt_next")
            ->setText(getLang("functions.vip.VipComponent_0") + std::to_string(next->needCash - recharged)
                + getLang("functions.vip.VipComponent_1") + std::to_string(satAdd(level, 1)));
        // The factor 1.0 avoids integer division: 30 of 120 gives 0.25. A requirement of 0 or less
        // counts as met and is not divided by.
        fraction = next->needCash > 0 ? std::clamp(1.0 * recharged / next->needCash, 0.0, 1.0) : 1;
        progress = std::to_string(recharged) + "/" + std::to_string(next->needCash);
    }
    view_->child("img_progress")->setWidth((view_->child("child_9")->width() - kFillInset) * fraction);
    view_->text("txt_progress")->setText(progress);
}

} // namespace vaq
