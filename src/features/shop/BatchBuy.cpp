/*
 * Two pop-ups that offer a purchase in fixed counts and hand the chosen count to the callback in
 * their BatchData. BatchBuy compares the total with the player's balance first and closes after
 * the callback; BuyProp does neither.
 */
#include "features/shop/BatchBuy.h"

#include "core/Lang.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

#include <array>
#include <stdexcept>

namespace vaq {
namespace {
// The index ties each count to its layout parts: index 2 is the count 10 and belongs to item3,
// count_3 and txt_3. Another count needs such parts in both layouts.
constexpr std::array kCounts{1, 5, 10, 20};

std::string numbered(const char* name, size_t index)
{
    return name + std::to_string(index + 1);
}

int64_t totalOf(const BatchData& batch, int count)
{
    // Widened before multiplying: a price of 200,000,000 times 20 is 4,000,000,000, too large for
    // a 32-bit int.
    return int64_t{batch.price} * count;
}
} // namespace

void BatchBuy::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    for (size_t i = 0; i < kCounts.size(); ++i) {
        const auto item = items_.emplace_back(skin->group(numbered("item", i)));
        item->text("txt_coin")->setHAlign(HAlign::Center);
        item->text("txt_coin")->setText("+" + std::to_string(kCounts[i]) + getLang("functions.shop.BatchBuy_1"));
        onClick(skin->add<ToggleButtonEffect>(item), this, [this, i] { choose(kCounts[i]); });
    }
    onClick(makeTextButton(skin, "txtCancel", "btnCancel"), this, &BatchBuy::removePopUp);
}

void BatchBuy::show(const ViewData& data)
{
    // Without batch data the previous batch stays in use.
    if (const auto* batch = data.find<BatchData>())
        batch_ = *batch;
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i]->text("txt_cash")->setText(std::to_string(totalOf(batch_, kCounts[i])));
        items_[i]->child("img_cash")->setVisible(batch_.isCash);
        items_[i]->child("img_coin")->setVisible(!batch_.isCash);
    }
}

void BatchBuy::choose(int count)
{
    const int64_t total = totalOf(batch_, count);
    // A balance equal to the total is enough. When it falls short, the box stays open behind the
    // offer of a recharge or of coins.
    if (batch_.isCash && Global::player->cash < total) {
        QuickBuyManager::offerRecharge(getLang("functions.shop.BatchBuy_0"));
    } else if (!batch_.isCash && Global::player->coin < total) {
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN);
    } else {
        call(batch_.callBack, count);
        removePopUp();
    }
}

void BuyProp::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    for (size_t i = 0; i < kCounts.size(); ++i) {
        makeTextButton(skin, numbered("count_", i), numbered("img_", i))->released.connect(this, [this, i] {
            // The box stays open, so the player can choose again until the other button closes it.
            call(batch_.callBack, kCounts[i]);
        });
    }
    makeTextButton(skin, "btn_txt", "btn_img")->released.connect(this, &BuyProp::removePopUp);
}

void BuyProp::show(const ViewData& data)
{
    // Unlike BatchBuy, this box refuses to open without a batch and doesn't reuse the last one.
    if (!data.find<BatchData>())
        throw std::invalid_argument(getLang("functions.shop.BuyProp_0"));
    batch_ = data.get<BatchData>();
    for (size_t i = 0; i < kCounts.size(); ++i)
        skin->text(numbered("txt_", i))->setText(std::to_string(totalOf(batch_, kCounts[i])));
}

} // namespace vaq
