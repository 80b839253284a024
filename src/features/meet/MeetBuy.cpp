/*
 * Lets the player set two counts, of dice and red dice, shows the cost and sends the purchase.
 * Each BuyItemControl keeps its count in its own label and calls back after a tap, upon which
 * refreshPrice() works out the sum from both. After a purchase the new totals go to MeetManager
 * before the callback runs.
 */
#include "features/meet/MeetBuy.h"

#include "base/Text.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "features/meet/MeetManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

BuyItemControl::BuyItemControl(const Ref<UI>& view, Callback changeCallback)
    : view_(view)
    , changed_(std::move(changeCallback))
{
    for (const char* part : {"txt_price", "txt_name", "txt_comment"})
        view_->text(part);
    makeTextButton(view_, "txt_add", "img_add")->released.connect(this, [this] {
        setNum(num() + 1);
        call(changed_);
    });
    makeTextButton(view_, "txt_minus", "img_minus")->released.connect(this, [this] {
        setNum(num() - 1);
        call(changed_);
    });
    // Gives the label a number before num() first reads it. The change callback is not called,
    // since the owner is still being built.
    setNum(0);
}

// The label is the count.
int BuyItemControl::num() const
{
    return toInt(view_->text("txt_num")->text());
}

void BuyItemControl::setNum(int value)
{
    // Taking one away at 0 leaves 0; there is no upper limit here.
    view_->text("txt_num")->setText(std::to_string(std::max(0, value)));
}

void MeetBuy::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    // refreshPrice() reads both controls, so it may run only once the second exists. That holds
    // because building a control does not call it.
    dice_ = make<BuyItemControl>(skin->group("child_0"), then(&MeetBuy::refreshPrice));
    redDice_ = make<BuyItemControl>(skin->group("child_1"), then(&MeetBuy::refreshPrice));
    makeTextButton(skin, "txt_confirm", "img_confirm")->released.connect(this, &MeetBuy::buy);
    makeTextButton(skin, "txt_cancel", "img_cancel")->released.connect(this, &MeetBuy::close);
    Player::balanceChanged.connect(this, &MeetBuy::showGold);
}

void MeetBuy::show(const ViewData& data)
{
    // An opening without a callback must not call the last one's.
    const auto* callback = data.find<Callback>();
    onBought_ = callback ? *callback : Callback{};
    refreshPrice();
}

void MeetBuy::refreshPrice()
{
    // With 2 dice at a price of 10 and 1 red one at 50 the label shows 70.
    skin->text("txt_cost")
        ->setText(
            std::to_string(dice_->num() * MeetManager::actionPrice + redDice_->num() * MeetManager::superActionPrice));
    showGold();
}

void MeetBuy::showGold()
{
    skin->text("txt_has")->setText(std::to_string(Global::player->cash));
}

// The server judges the counts and the gold.
void MeetBuy::buy()
{
    Service::Instance().meet_buyDice(then([this](const std::string& text) {
        const Value reply = Parser::parse(text);
        // State 0 means no purchase: the box stays open with its counts.
        if (reply["state"].toInt() == 0)
            return;
        MeetManager::action = reply["action"].toInt();
        MeetManager::superAction = reply["superAction"].toInt();
        if (reply.has("cash"))
            Global::player->cash = reply["cash"].toInt64();
        // Without a callback the box stays open for more, with cost and gold shown anew.
        if (!onBought_)
            return refreshPrice();
        // Copied first, so that the call after closing no longer needs the box's member.
        const Callback callback = onBought_;
        close();
        call(callback);
    }),
        dice_->num(), redDice_->num());
}

} // namespace vaq
