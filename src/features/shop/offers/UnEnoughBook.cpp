/*
 * Leads the player to the shop's prop page or emits a request to rob the book, and closes once
 * either is under way. show settles on each opening whether the player's level unlocks the shop,
 * and goShopping goes by that flag.
 */
#include "features/shop/offers/UnEnoughBook.h"

#include "core/Lang.h"
#include "data/player/Player.h"
#include "features/lobby/MenuBar.h"
#include "features/shop/ShopView.h"
#include "ui/FilterManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void UnEnoughBook::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    const auto shop = makeButton(skin, "btn_shop");
    shop->released.connect(this, &UnEnoughBook::goShopping);
    btnShop_ = shop;
    makeButton(skin, "btn_rob")->released.connect(this, [this] {
        robRequested.emit(bookId_);
        removePopUp();
    });
    makeTextButton(skin, "txtCancel", "btnCancel")->released.connect(this, &UnEnoughBook::removePopUp);
}

void UnEnoughBook::show(const ViewData& data)
{
    bookId_ = data.value().toInt();
    isShopEnabled_ = Global::player->level >= ViewUnlockManager::ROLE_LEVEL_UNLOCK_MARKET;
    // Only greyed: a tap must still reach goShopping, which tells why the shop is closed.
    Global::filterManager->setGrey(btnShop_, !isShopEnabled_);
}

void UnEnoughBook::goShopping()
{
    // Returns without closing the box, so robbing can still be chosen.
    if (!isShopEnabled_)
        return Global::viewManager->floatTip(getLang("functions.shop.UnEnoughBook_0"));
    Global::viewManager->show(Screen::ShopView, ShopView::kPropTab);
    MenuBar::doSelect(MenuBar::market);
    removePopUp();
}

} // namespace vaq
