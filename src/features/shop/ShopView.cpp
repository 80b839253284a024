/*
 * Switches the shop between the recruitment page and a scroller of goods, both fed from the lists
 * in ManagerShop. Selecting a tab, by tap or by code, goes through TabGroup, whose callback runs
 * showPage to put the right page on display. show asks the server for new lists, and the reply
 * selects the current tab again, which rebuilds its page. Rows of goods are taken from an object
 * pool and returned when the next goods page is built.
 */
#include "features/shop/ShopView.h"

#include "core/ObjectPool.h"
#include "display/Scroller.h"
#include "features/shop/PropItem.h"
#include "features/shop/TabGroup.h"
#include "features/shop/recruit/HeroRecruitPanel.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kRowPitch = 196;
/// Recruitment's background leaves room for its bottom bar.
constexpr double kBottomBarRoom = 40;
} // namespace

void ShopView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    background_ = skin->child("img_bg");
    // Read before fitBackground first changes the height, so that later fits start from the
    // layout's value and don't add up.
    designHeight_ = background_->height();
    rowModel_ = skin->group("child_2");
    rowModel_->setVisible(false);
    skin->child("img_firstRecharge")->setVisible(false);

    tabs_ = make<TabGroup>([this](const std::string& tabName) { showPage(tabName); });
    for (const char* name : {kEmployTab, kKiTab, kPropTab, kGiftTab})
        tabs_->addTab(make<GoodsTab>(skin->group(name)));

    // On the screen from the start, since the guide asks where its button is.
    recruitPage_ = add<Sprite>();
    recruitPage_->setPosition(skin->child("recruitOrigin")->position());
    recruitPanel_ = recruitPage_->add<HeroRecruitPanel>(skin);

    const Rect area = skin->child("goodsArea")->bounds();
    goodsPage_ = make<Scroller>(area.width, area.height);
    goodsPage_->setPosition(area.x, area.y);

    makeButton(skin, "btn_recharge")->released.connect(this, [] { Global::viewManager->addPopUp(Screen::Recharge); });
    makeButton(skin, "btn_back")->released.connect(this, [] { Global::viewManager->back(); });
    // Comes after the tabs and both pages are made, since selectTab fills them.
    ManagerShop::init(then([this] { selectTab(currentTab_); }));
}

void ShopView::onResize(double, double)
{
    const double extra = extraHeight();
    moveDown(skin->child("btn_back"), extra);
    fitBackground();
    // The list takes the whole extra height, while the recruitment page moves by half: with 100
    // extra, the list grows by 100 and the page sinks by 50.
    lengthen(goodsPage_, extra);
    moveDown(recruitPage_, extra / 2);
    moveDown(recruitPanel_->ui_desc, extra / 2);
    moveDown(recruitPanel_->recruitBottom, extra / 2);
}

void ShopView::fitBackground()
{
    // With a design height of 1000 and 100 extra, a goods page gets 1100 and recruitment 1060.
    background_->setHeight(designHeight_ + extraHeight() - bottomRoom_);
}

void ShopView::show(const ViewData& data)
{
    // Data without a text, such as the empty data a recruit offer passes when its wait ends, keeps
    // the current tab.
    if (data.value().isText())
        currentTab_ = data.value().toText();
    skin->child("btn_back")->setVisible(false);
    refreshCash();
    // Every recruit offer's wait that ends shows the shop again: were each to ask, the askers would double with
    // each reply, since the list they get starts those waits anew.
    if (goodsAsked_)
        return;
    goodsAsked_ = true;
    ManagerShop::refreshShopRemainTime(then([this] {
        // Cleared before the pages are rebuilt, so a show that follows from the rebuild can ask
        // again.
        goodsAsked_ = false;
        onGoodsArrived();
    }));
}

void ShopView::onGoodsArrived()
{
    selectTab(currentTab_);
    // On the recruitment tab showPage has just set this list; on the others the hidden panel must
    // still get it, or it would keep the old offers.
    if (currentTab_ != kEmployTab)
        recruitPanel_->setList(ManagerShop::employGoodsList);
}

void ShopView::refreshCash()
{
    recruitPanel_->refreshCash();
}

void ShopView::selectTab(const std::string& tabName)
{
    currentTab_ = tabName;
    tabs_->selectTab(tabName);
}

void ShopView::showPage(const std::string& tabName)
{
    // Set here too, because a tap on a tab reaches this without passing through the view's own
    // selectTab.
    currentTab_ = tabName;
    if (tabName == kKiTab)
        showGoods(ManagerShop::kiGoodsList);
    else if (tabName == kPropTab)
        showGoods(ManagerShop::propGoodsList);
    else if (tabName == kGiftTab)
        showGoods(ManagerShop::giftGoodsList);
    else
        showRecruitment();
}

void ShopView::showRecruitment()
{
    bottomRoom_ = kBottomBarRoom;
    fitBackground();
    addChild(recruitPage_);
    goodsPage_->removeFromParent();
    recruitPanel_->setList(ManagerShop::employGoodsList);
    refreshCash(); // a purchase on another page may have spent some
}

void ShopView::showGoods(const GoodsList& list)
{
    bottomRoom_ = 0;
    fitBackground();
    addChild(goodsPage_);
    recruitPage_->removeFromParent();

    // The rows go to the pool before removeChildren, which empties the list this loop walks.
    for (const Ref<Node>& row : goodsPage_->children())
        ObjectPool::SaveObject(row);
    goodsPage_->removeChildren();
    for (const auto& goods : list) {
        const auto row = ObjectPool::GetObject<shop::PropItem>();
        // Must precede setTemplate, which writes into the view that initItem copies.
        row->initItem(rowModel_, currentTab_);
        // The row isn't a child yet, so the count is its index: the first lies at 0, the second at
        // 196, the third at 392.
        row->setY(goodsPage_->numChildren() * kRowPitch);
        row->setTemplate(goods);
        goodsPage_->addChild(row);
    }
    goodsPage_->setScrollY(0);
}

} // namespace vaq
