/*
 * Closes on a tap and then opens the quick purchase of coins or the job view, or nothing on
 * cancel. show sets on each opening whether the job button can be used, by whether jobs are
 * unlocked.
 */
#include "features/shop/offers/UnEnoughCoin.h"

#include "features/quickBuy/QuickBuyManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void UnEnoughCoin::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    makeButton(skin, "btn_buy")->released.connect(this, [this] {
        removePopUp();
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN);
    });
    btnEarn_ = makeButton(skin, "btn_earn");
    btnEarn_->released.connect(this, [this] {
        removePopUp();
        Global::viewManager->show(Screen::JobView);
    });
    makeTextButton(skin, "txtCancel", "btnCancel")->released.connect(this, &UnEnoughCoin::removePopUp);
}

void UnEnoughCoin::show(const ViewData&)
{
    btnEarn_->setEnabled(ViewUnlockManager::instance().isViewUnlock(UnlockType::kJobs));
}

} // namespace vaq
