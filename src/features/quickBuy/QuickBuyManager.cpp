/*
 * Answers a shortage with a tip, a question that leads to a pop-up, or a direct purchase,
 * depending on the kind passed to quickBuy(). A direct purchase that fails for lack of gold comes
 * back into quickBuy() with the gold kind, which offers a recharge.
 */
#include "features/quickBuy/QuickBuyManager.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"

namespace vaq {
namespace {
constexpr int kPayWithGold = 2;

void offer(const std::string& question, Screen popUp)
{
    Global::viewManager->alert(question, true, [popUp] { Global::viewManager->addPopUp(popUp); });
}

void buyOne(int itemId, const std::function<void(int)>& callback)
{
    // Holds its own copy of the callback, because the reply comes after buyOne() has returned.
    const auto onReply = [callback](const std::string& reply) {
        const Value record = Parser::parse(reply);
        const int code = record["msg"].toInt();
        if (code == ShopMsg::kItemBought)
            Global::player->takeBalance(record); // the item's price
        if (code == ShopMsg::kNoGold || code == Msg::kNotEnoughGold)
            QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
        else if (code != ShopMsg::kItemBought)
            Global::viewManager->alert(getLang("manager.QuickBuyManager_0"));
        // Runs for each reply, after the balance is taken or the message put up. Lacking gold
        // therefore yields both a recharge offer and a 0 for the caller.
        call(callback, code == ShopMsg::kItemBought ? 1 : 0);
    };
    Service::Instance().shop_buyItem(onReply, itemId, kPayWithGold, 1);
}
} // namespace

void QuickBuyManager::quickBuy(int type, const Value& param, const std::function<void(int)>& callback)
{
    switch (type) {
    case SHOP_TYPE_HERO: Global::viewManager->floatTip(getLang("manager.QuickBuyManager_3")); break;
    case SHOP_TYPE_COIN: offer(getLang("manager.QuickBuyManager_2"), Screen::FastBuyCoin); break;
    case SHOP_TYPE_CHIP: offerRecharge(getLang("manager.QuickBuyManager_1")); break;
    case SHOP_TYPE_BOOK: Global::viewManager->addPopUp(Screen::UnEnoughBook, param); break;
    case SHOP_TYPE_PROP: buyOne(param.toInt(), callback); break;
    // SHOP_TYPE_DICE and unknown kinds end here, without a message or a callback.
    default: break;
    }
}

void QuickBuyManager::offerRecharge(const std::string& question)
{
    offer(question, Screen::Recharge);
}

} // namespace vaq
