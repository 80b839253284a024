/*
 * Sends the amount of the chosen offer one of two ways: straight to the platform controller for
 * the wallet, or on to the card form together with a channel number. show has to store the amount
 * before a button is tapped, as the handlers read money_ at the tap.
 */
#include "features/vip/ChannelSelectBox.h"

#include "base/Text.h"
#include "core/Config.h"
#include "features/vip/RechargeItem.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
/// The payment type that needs no card.
constexpr int kWallet = 3;
} // namespace

void ChannelSelectBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    for (const char* caption : {"child_4", "child_5", "child_6", "child_7"})
        skin->text(caption)->setHAlign(HAlign::Center);

    makeButton(skin, "child_8")->tapped.connect(this, [this] {
        Config::controller->tuvikPayment(money_, "", "", kWallet);
    });
    int channel = 0;
    // The capture copies the counter as each button is connected, so the three cards stand for
    // channels 0, 1 and 2 in this order.
    for (const char* card : {"child_9", "child_10", "child_11"})
        makeButton(skin, card)->tapped.connect(this, [this, chosen = channel++] { openCardForm(chosen); });
    makeTextButton(skin, "child_3", "child_2")->tapped.connect(this, &ChannelSelectBox::removePopUp);
}

void ChannelSelectBox::show(const ViewData& data)
{
    if (const auto row = data.record<RechargeItem>())
        money_ = row->money;
}

void ChannelSelectBox::openCardForm(int channel) const
{
    Global::viewManager->addPopUp(Screen::PayCardBox, std::to_string(channel) + "|" + formatNumber(money_));
}

} // namespace vaq
