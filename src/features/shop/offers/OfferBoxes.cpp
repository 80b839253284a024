/*
 * Shows four offers from the quick-buy table and buys the one that is tapped. OfferBox runs the
 * sequence: buy calls onChosen, sends the offer's id and closes the pop-up; onReply then calls
 * onBought if the purchase went through, and onAnswered in either case. The subclasses supply the
 * ids and write the new amounts into the player.
 */
#include "features/shop/offers/OfferBoxes.h"

#include "base/Saturating.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/DataManager.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr const char* kCoinEvent = "购买铜钱";
} // namespace

void OfferBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    for (size_t i = 0; i < offerIds_.size(); ++i) {
        // The layout counts from 1 and the arrays from 0: offerIds_[0] belongs to "item1". items_
        // and offerIds_ must keep the same order, as one index serves both.
        const auto item = items_.emplace_back(skin->group("item" + std::to_string(i + 1)));
        item->text("txt_coin")->setHAlign(HAlign::Center);
        skin->add<ToggleButtonEffect>(item)->released.connect(this, [this, i] { buy(i); });
    }
    makeTextButton(skin, "txtCancel", "btnCancel")->released.connect(this, &OfferBox::removePopUp);
}

void OfferBox::show(const ViewData&)
{
    for (size_t i = 0; i < items_.size(); ++i) {
        // An id without an offer in the table leaves its cell's texts as they were.
        if (const auto offer = DataManager::quickTable.at(offerIds_[i])) {
            items_[i]->text("txt_coin")->setText(offer->name);
            items_[i]->text("txt_cash")->setText(std::to_string(offer->price));
        }
    }
}

void OfferBox::buy(size_t index)
{
    onChosen(items_[index]->text("txt_coin")->text());
    Service::Instance().quickbuy_buyOther(then(&OfferBox::onReply), offerIds_[index]);
    // The reply arrives when the pop-up is already closed, so onReply and the hooks it calls don't
    // touch the items.
    removePopUp();
}

void OfferBox::onReply(const std::string& reply)
{
    const Value record = Parser::parse(reply);
    if (record["msg"].toInt() == ShopMsg::kOfferBought)
        onBought(record["info"]);
    else if (ShopMsg::lacksGold(record["msg"].toInt()))
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
    // Runs after onBought, so a function called from here finds the player's new amounts.
    onAnswered();
}

void FastBuyCoin::show(const ViewData& data)
{
    // Empty data keeps the function from an earlier show; other data replaces it, or clears it
    // when it holds none.
    if (!data.empty())
        callback_ = data.find<Callback>() ? data.get<Callback>() : nullptr;
    OfferBox::show(data);
}

void FastBuyCoin::onChosen(const std::string& amountText)
{
    Config::controller->onEvent(kCoinEvent, Value::object({{"购买数量", amountText}}));
}

void FastBuyCoin::onBought(const Value& info)
{
    Player& player = *Global::player;
    // The reply tells the gold left and not the price paid, so the old amount is kept for the
    // report: 500 before and 440 after gives 60.
    const int64_t goldBefore = std::exchange(player.cash, info["cash"].toInt64());
    player.coin = info["coin"].toInt64();
    Config::controller->onEventSuccess(kCoinEvent, true);
    Config::controller->onGaBuy(
        "90012", "buyCoinWithCash", static_cast<double>(satSub(goldBefore, int64_t{player.cash})), 1);
    Global::viewManager->floatTip(getLang("functions.shop.tBuyCoin_0") + std::to_string(player.coin));
}

void BuyHeroCoin::onBought(const Value& info)
{
    Player& player = *Global::player;
    player.recruitCard = info["recruitCard"].toInt();
    player.cash = info["cash"].toInt64();
    player.coin = info["coin"].toInt64();
    // Names the cards the player now has in total, not the number just bought.
    Global::viewManager->alert(getLang("functions.shop.BuyHeroCoin_0") + std::to_string(player.recruitCard)
        + getLang("functions.shop.BuyHeroCoin_1"));
}

} // namespace vaq
