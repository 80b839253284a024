/*
 * Offers the packs as copies of one layout cell, keeps one of them selected, and buys it through
 * the quick-buy service. The index into kPacks ties everything together: it picks the cell, the
 * price shown and the id that is sent. The box closes when the request goes out, and the reply
 * then updates horns and gold, leads to the chip purchase when gold is short, or raises an alert.
 */
#include "features/chat/AddHornBox.h"

#include "base/Saturating.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
struct Pack {
    const char* labelKey;
    int price; // only shown: the server prices the offer
    int buyId;
};

// Pack i stands at kCellOffsets[i], so the two tables need the same length and order.
constexpr Pack kPacks[] = {
    {"functions.chat.AddHornBox_1", 10, 21},
    {"functions.chat.AddHornBox_2", 100, 22},
    {"functions.chat.AddHornBox_3", 500, 23},
    {"functions.chat.AddHornBox_4", 988, 24},
};
// Two columns and two rows, measured from the place of the template cell: pack 2 stands 80 below
// it.
constexpr Point kCellOffsets[] = {{0, 0}, {200, 0}, {0, 80}, {200, 80}};
constexpr const char* kSpendEvent = "元宝消费_购买聊天喇叭";
constexpr int kHornsBought = 1907;
} // namespace

void AddHornBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    const auto pattern = takeTemplate(skin, "item");
    for (size_t i = 0; i < std::size(kPacks); ++i) {
        const auto cell = addCopy(skin, pattern, pattern->position() + kCellOffsets[i]);
        cell->text("child_3")->setText(getLang(kPacks[i].labelKey));
        cell->tapped.connect(this, [this, i] { select(i); });
        cells_.push_back(cell);
    }
    makeTextButton(skin, "child_9", "child_8")->tapped.connect(this, &AddHornBox::buy);
    makeTextButton(skin, "child_13", "child_11")->tapped.connect(this, [this] { setVisible(false); });
    // Keeps the gold right while the box is open, whatever changed the balance.
    Player::balanceChanged.connect(this, &AddHornBox::showGold);
}

void AddHornBox::show(const ViewData&)
{
    // The choice of the last visit is kept; the first one starts with pack 0.
    select(selected_);
    showGold();
    setVisible(true);
}

void AddHornBox::showGold()
{
    skin->text("child_16")->setText(std::to_string(Global::player->cash));
}

void AddHornBox::select(size_t pack)
{
    selected_ = pack;
    // Marks the chosen cell and unmarks the others in one pass, so just one is marked at a time.
    for (size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->child("child_0")->setVisible(i == pack);
    skin->text("child_7")->setText(std::to_string(kPacks[pack].price));
}

void AddHornBox::buy()
{
    const int buyId = kPacks[selected_].buyId;
    Service::Instance().quickbuy_buyOther(then(&AddHornBox::onBought), buyId);
    // Reports the attempt; onBought reports the success under the same event name.
    Config::controller->onEvent(kSpendEvent, Value::object({{"购买数量", 0}, {"喇叭ID", buyId}}));
    setVisible(false);
}

void AddHornBox::onBought(const std::string& text)
{
    Player& player = *Global::player;
    // Must be read before the reply's cash overwrites it, since the report below sends the
    // difference: 500 before and 400 after are reported as 100.
    const int64_t goldBefore = player.cash;
    const Value reply = Parser::parse(text);
    const int code = reply["msg"].toInt();
    if (code == kHornsBought) {
        player.horn = reply["info"]["horn"].toInt();
        player.cash = reply["info"]["cash"].toInt64();
        Config::controller->onEventSuccess(kSpendEvent, true);
        Config::controller->onGaBuy("90003", "buyHorn", static_cast<double>(satSub(goldBefore, int64_t{player.cash})));
    } else if (code == ShopMsg::kOfferNoGold) {
        // Too little gold is answered with an offer to buy more, not with an alert.
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
    } else {
        Global::viewManager->alert(getLang("functions.chat.AddHornBox_0"));
    }
    setVisible(false);
}

} // namespace vaq
