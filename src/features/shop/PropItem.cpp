/*
 * Turns goods into a row on the shop's list and a tap on its button into a purchase. initItem
 * builds the display once per row, and setTemplate fills it for whichever goods the row shows
 * next. onBuyTapped checks VIP level and money, then either buys one at once or opens a pop-up
 * that asks for the count; both ways end in the free function buy, which sends the request and
 * handles the reply. The rows share one highlight through ShopView::currentPropItem.
 */
#include "features/shop/PropItem.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "data/IncomeManager.h"
#include "data/player/Player.h"
#include "display/Scale9Image.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "features/shop/BatchBuy.h"
#include "features/shop/ShopView.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/GridStuff.h"
#include "ui/layout/SkinManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

namespace vaq::shop {
namespace {
constexpr int kVipTooLow = 1508;
constexpr double kFrameMargin = 4;

/// The items and coins of a reward text, in its order.
Value dropsBought(const std::string& rewardText)
{
    Value drops = Value::array();
    for (const std::string& piece : split(rewardText, ";")) {
        const auto income = IncomeManager::unpackIncome(piece);
        // Only the first item of a piece is read, and it wins over coins in the same piece; a
        // piece with neither adds nothing.
        if (!income->obj.empty()) {
            const ItemInfo item = IncomeManager::getInfoById(income->obj[0].id);
            drops.push(Value::object({{"name", item.name}, {"url", item.url}, {"num", income->obj[0].num}}));
        } else if (income->coin > 0) {
            drops.push(Value::object(
                {{"name", getLang("functions.shop.e.PropItem_2")}, {"url", "coin.png"}, {"num", income->coin}}));
        }
    }
    return drops;
}

// Not a member: by the time of the choice or the reply, the row may show other goods.
void buy(const Ref<GoodsTemplate>& goods, int count, const std::string& tab)
{
    // One event name serves both the attempt, reported when the request is sent, and the success,
    // reported from the reply.
    const std::string event =
        getLang(goods->isCashBuy() ? "functions.shop.e.PropItem_4" : "functions.shop.e.PropItem_3");
    const auto onReply = [=](const std::string& reply) {
        const MsgTable records = Parser::parseMsg(reply);
        if (records.containsKey(ShopMsg::kGoodsBought)) {
            const std::string income = records.at(ShopMsg::kGoodsBought)["income"].toText();
            Global::viewManager->addPopUp(Screen::GetView, RewardList{dropsBought(income)});
            Config::controller->onEventSuccess(event, true);
            Config::controller->onGaBuy(std::to_string(goods->id), goods->name, goods->cash, count);
            // Showing the shop again asks for its goods anew, so the gift page is rebuilt after a
            // purchase; on the other tabs the rows stay as they are.
            if (tab == ShopView::kGiftTab)
                ShopView::instance->show(tab);
        }
        if (records.containsKey(kVipTooLow)) {
            Global::viewManager->floatTip(
                getLang(Global::isAppStore ? "functions.shop.e.PropItem_0" : "functions.shop.e.PropItem_1"));
        }
    };
    ManagerShop::buySpecific(onReply, goods->id, goods->buyType, count);
    Config::controller->onEvent(event, Value::object({{"购买物品", goods->name}, {"购买数量", count}}));
}
} // namespace

void PropItem::initItem(const Ref<UI>& view, const std::string& tab)
{
    // Set before the early return, because a pooled row can come back under another tab, and the
    // tab decides whether a tap asks for a count.
    tab_ = tab;
    // A reused row has its display and its listeners already; going on would add both a second
    // time.
    if (view_)
        return;
    view_ = view->clone();
    view_->setPosition(kFrameMargin, kFrameMargin);
    addChild(view_);
    // The view sits 4 in from the corner and the frame is 8 larger each way, so a view 300 wide
    // gets a frame of 308.
    frame_ = add<Scale9Image>(Global::skinManager->getLibraryScale9Texture("b-6a"), view_->width() + 2 * kFrameMargin,
        view_->height() + 2 * kFrameMargin);
    // The frame is added after the view and so lies over it; it must let taps through to the
    // button.
    frame_->setTouchable(false);
    setSelected(false);

    icon_ = view_->add<SaleGrid>();
    icon_->setPosition(view_->child("iconPlace")->position());
    icon_->setNumShow(false);
    onClick(makeTextButton(view_, "child_4", "child_2"), this, &PropItem::onBuyTapped);
    onClick(this, this, &PropItem::highlight);
}

void PropItem::setTemplate(const Ref<GoodsTemplate>& goods)
{
    goods_ = goods;
    setName("goods_" + std::to_string(goods->id));
    view_->text("txt_name")->setText(goods->name);
    view_->text("txt_detail")->setText(goods->comment);
    view_->text("txt_price")->setText(std::to_string(goods->price()));
    view_->child("img_cash")->setVisible(goods->isCashBuy());
    view_->child("img_coin")->setVisible(goods->isCoinBuy());
    icon_->showGrid(goods->resource, "");
    icon_->setHot(goods->isHot());
}

void PropItem::highlight()
{
    // The old highlight goes first: if this row already holds it, the reverse order would leave
    // the row dark.
    if (ShopView::currentPropItem)
        ShopView::currentPropItem->setSelected(false);
    setSelected(true);
    ShopView::currentPropItem = this;
}

void PropItem::onBuyTapped()
{
    const Player& player = *Global::player;
    if (player.vipLev < goods_->vipLevLimit) {
        Global::viewManager->alert(
            getLang("functions.shop.e.PropItem_6"), true, [] { Global::viewManager->show(Screen::VipView); });
        return;
    }

    // Holds the goods and the tab by value and not the row, since the pop-up calls it later.
    const auto buyCount = [goods = goods_, tab = tab_](int count) { buy(goods, count, tab); };
    // Compares the price of one only: with 50 gold and a price of 30 the tap goes on, whatever
    // count is chosen later.
    if (goods_->isCashBuy() && player.cash < goods_->cash)
        QuickBuyManager::offerRecharge(getLang("functions.shop.e.PropItem_5"));
    else if (goods_->isCoinBuy() && player.coin < goods_->coin)
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN);
    else if (tab_ == ShopView::kKiTab || tab_ == ShopView::kPropTab)
        Global::viewManager->addPopUp(Screen::BatchBuy, BatchData{goods_->isCashBuy(), goods_->price(), buyCount});
    else
        buyCount(1);
    // Reached from each branch above, also when money is short; only the VIP refusal leaves the
    // highlight where it was.
    highlight();
}

} // namespace vaq::shop
