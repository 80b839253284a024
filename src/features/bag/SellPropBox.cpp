/*
 * Lets the player pick a count between one and the whole stack, shows what it would bring, and
 * sends the sale to the server. The box hides as soon as the sale is sent, and the rest happens
 * when the reply comes: the balance is taken over, the stored stack is reduced, and the list shows
 * what is left. Any other known state only raises an alert.
 */
#include "features/bag/SellPropBox.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/bag/PropList.h"
#include "ui/layout/Parts.h"
#include "ui/layout/UI.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
enum SaleState { kFailed, kSold, kTooFew, kNotForSale };
} // namespace

SellPropBox::SellPropBox(const Ref<UI>& view, const Ref<PropList>& propList)
    : view_(view)
    , propList_(propList)
{
    // The dimmer is added first so that it lies beneath the box.
    addChild(makeDimmer());
    addChild(view_);
    view_->text("child_15")->setColor(0xFFFFFF);
    view_->text("child_15")->setHAlign(HAlign::Center);
    makeButton(view_, "child_4")->released.connect(this, [this] { setCount(count_ + 1); });
    makeButton(view_, "child_3")->released.connect(this, [this] { setCount(count_ - 1); });
    makeTextButton(view_, "child_13", "child_11")->released.connect(this, &SellPropBox::sell);
    makeTextButton(view_, "child_14", "child_12")->released.connect(this, [this] { setVisible(false); });
    setVisible(false);
}

void SellPropBox::onResize(double, double)
{
    moveDown(view_, extraHeight() / 2);
}

void SellPropBox::show(const ViewData& data)
{
    stack_ = data.record<PropData>();
    // Reads stack_, so the stack must be set first. Each opening starts again at one piece.
    setCount(1);
    setVisible(true);
}

void SellPropBox::setCount(int count)
{
    // With a stack of 5, a step up from 5 stays at 5 and a step down from 1 stays at 1.
    count_ = std::max(1, std::min(count, stack_->num));
    // Held in 64 bits, so that the product with the count is computed in 64 bits too.
    const int64_t price = IncomeManager::getInfoById(stack_->propId).sellCoin;
    view_->text("child_15")->setText(std::to_string(count_) + "/" + std::to_string(stack_->num));
    view_->text("child_8")->setText(std::to_string(count_ * price));
}

void SellPropBox::sell()
{
    setVisible(false);
    // Copied into the callback, because stack_ may be another one by the time the reply arrives if
    // the box is opened again.
    const int propId = stack_->propId;
    Service::Instance().prop_sell(
        then([this, propId](const std::string& reply) { onSold(propId, reply); }), propId, count_);
}

void SellPropBox::onSold(int propId, const std::string& reply)
{
    const Value result = Parser::parse(reply);
    // A reply without a state is dropped here, before the switch, where kFailed is the value 0.
    if (!result.has("state"))
        return;
    switch (result["state"].toInt()) {
    case kSold:
        Global::player->takeBalance(result);
        // The number taken off is the one in the reply, not count_. What deleteProp returns
        // decides whether the row is redrawn or removed.
        propList_->showRemainder(propId, ManagerProp::deleteProp(propId, result["num"].toInt()));
        Global::viewManager->alert(getLang("functions.bagview.SellPropBox_3") + result["coin"].toText()
            + getLang("functions.bagview.SellPropBox_4"));
        break;
    case kTooFew: Global::viewManager->alert(getLang("functions.bagview.SellPropBox_2")); break;
    case kNotForSale: Global::viewManager->alert(getLang("functions.bagview.SellPropBox_1")); break;
    case kFailed: Global::viewManager->alert(getLang("functions.bagview.SellPropBox_0")); break;
    default: break;
    }
}

} // namespace vaq
