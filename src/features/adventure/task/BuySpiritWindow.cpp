/*
 * Sells stamina in three fixed amounts or up to the cap of the player's level. The window is built
 * once, hidden, and show() and onBought() then switch its visibility. Each offer button sends its
 * own kind and amount, and a successful reply overwrites the player's stamina and cash with the
 * server's figures.
 */
#include "features/adventure/task/BuySpiritWindow.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr const char* kUpToCap = "11";
constexpr const char* kFixedAmount = "12";
constexpr int kStaminaBought = 1901;
} // namespace

BuySpiritWindow::BuySpiritWindow(const Ref<UI>& group, Point owner)
{
    // Cancels the owner's offset: an owner at {117, 87} puts the window at {-117, -87}, the origin
    // of the view.
    setPosition(Point{} - owner);
    showUI(group);
    centerOverDimmer();
    for (const int amount : {10, 20, 50})
        addOffer(std::to_string(amount), kFixedAmount, amount);
    capButton_ = addOffer("cap", kUpToCap, 0);
    makeTextButton(skin, "txt_cancel", "btn_cancel")->released.connect(this, [this] { setVisible(false); });
    setVisible(false);
}

Ref<ToggleTextButton> BuySpiritWindow::addOffer(const std::string& name, const char* kind, int amount)
{
    // The name picks the skin parts, so amount 10 needs "txt_10" and "btn_10".
    const auto button = makeTextButton(skin, "txt_" + name, "btn_" + name);
    button->released.connect(
        this, [=, this] { Service::Instance().quickbuy_buy(then(&BuySpiritWindow::onBought), kind, amount); });
    return button;
}

void BuySpiritWindow::show(const ViewData&)
{
    const auto level = Global::player->getCurrentLevel();
    // Off when there is no level row or stamina has reached the cap; at a cap of 100, 99 leaves it
    // on.
    capButton_->setEnabled(level && Global::player->sp < level->sp);
    setVisible(true);
}

void BuySpiritWindow::onBought(const std::string& text)
{
    // Closes on a refusal too, so another try needs a new show().
    setVisible(false);
    const Value reply = Parser::parse(text);
    Player& player = *Global::player;
    switch (reply["msg"].toInt()) {
    case kStaminaBought:
        player.sp = reply["info"]["sp"].toInt();
        player.cash = reply["info"]["cash"].toInt64();
        Global::viewManager->floatTip(getLang("functions.adventure.e.BuySpiritWindow_1") + std::to_string(player.sp));
        break;
    case ShopMsg::kOfferNoGold: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP); break;
    default: Global::viewManager->floatTip(getLang("functions.adventure.e.BuySpiritWindow_0"));
    }
}

} // namespace vaq
