/*
 * Shows stamina and energy with a countdown to the next point, refreshed by a timer while the box
 * is open. show stores the caller's callback, starts the timer and fills the meters; onClose stops
 * the timer and then runs the callback.
 */
#include "features/homeView/VipDetailBox.h"

#include "base/Durations.h"
#include "base/Saturating.h"
#include "core/Lang.h"
#include "data/player/Player.h"
#include "features/vip/VipComponent.h"
#include "platform/Clock.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Progress.h"

namespace vaq {

// A point due in 90500 ms gives 90 whole seconds, shown as "01:30" and the suffix. When the meter
// is full or the time has passed, the text of fullKey appears instead.
void VipDetailBox::Meter::show(int amount, int most, int64_t nextPointAt) const
{
    bar->setFraction(amount, most);
    const int64_t remaining = satSub(nextPointAt, Clock::epoch());
    const int64_t seconds = remaining / kSecondMs;
    const bool isRecovering = remaining > 0 && amount < most;
    text->setText(isRecovering ? fmt::format("{:02}:{:02}{}", seconds / 60, seconds % 60, suffix) : getLang(fullKey));
}

// The suffix is whatever the skin's text holds now, so it must be read before Meter::show
// overwrites that text.
VipDetailBox::Meter VipDetailBox::makeMeter(const char* fill, const char* text, const char* fullKey) const
{
    return {make<Progress>(skin->child(fill)), skin->text(text), skin->text(text)->text(), fullKey};
}

void VipDetailBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    stamina_ = makeMeter("child_28", "child_9", "functions.homeView.VipDetailBox_1");
    energy_ = makeMeter("child_29", "child_12", "functions.homeView.VipDetailBox_0");
    makeTextButton(skin, "child_7", "child_6")->tapped.connect(this, &VipDetailBox::removePopUp);
    timer_.ticked.connect(this, &VipDetailBox::refresh);
    vipBar_ = make<VipComponent>(skin->group("vipComponent"), whileAlive([this] {
        removePopUp();
        Global::viewManager->show(Screen::VipView);
    }));
}

void VipDetailBox::show(const ViewData& data)
{
    const auto* closed = data.find<Callback>();
    closed_ = closed ? *closed : nullptr;
    timer_.start();
    // Fills the box at once instead of leaving it stale until the first tick.
    refresh();
    vipBar_->show();
}

void VipDetailBox::onClose()
{
    timer_.stop();
    // The member is emptied before the call, so the callback runs once even if it leads back into
    // this box.
    call(std::exchange(closed_, nullptr));
}

void VipDetailBox::refresh()
{
    Player& player = *Global::player;
    // Points already due are credited first, so the amounts and the recovery times read below
    // belong together.
    player.recoverSp();
    player.recoverEp();
    const auto level = player.getCurrentLevel();
    stamina_.show(player.sp, level->sp, satAdd(player.lastSpRecover, player.recoverSpTime));
    energy_.show(player.ep, level->ep, satAdd(player.lastEpRecover, player.recoverEpTime));
}

} // namespace vaq
