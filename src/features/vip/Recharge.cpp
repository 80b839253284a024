/*
 * Requests the recharge details at each show and fills two lists from the reply: the offers, and
 * the prizes for a first recharge. A tapped offer goes through its select signal to pay, which
 * picks the way of payment by the platform's settings. On a platform that lists no offers, one pay
 * button is built instead and the offer records are passed over.
 */
#include "features/vip/Recharge.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/handover/IconData.h"
#include "display/Quad.h"
#include "display/Scroller.h"
#include "features/vip/RechargeItem.h"
#include "features/vip/VipComponent.h"
#include "ui/cells/CornerManager.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kOffers = 2201;
constexpr int kFirstRecharge = 2203;

constexpr Rect kOfferList{31, 520, 570, 330};
constexpr double kStripHeight = 305;
constexpr double kRowPitch = 80;
constexpr Rect kPrizeList{10, 100, 540, 160};
constexpr double kPrizePitch = 140;
constexpr double kPrizeMargin = 10;

// The one pay button of a platform that lists no offers.
constexpr double kPayButtonY = 650;
constexpr double kPayButtonScale = 1.5;
constexpr double kTokenMoney = 0.1;

Ref<Scroller> addScroller(const Ref<UI>& parent, const Rect& area, Axes axes)
{
    const auto scroller = parent->add<Scroller>(area.width, area.height, axes);
    scroller->setPosition(area.x, area.y);
    return scroller;
}
} // namespace

void Recharge::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    rowModel_ = skin->group("item1");
    rowModel_->setVisible(false);
    strip_ = skin->group("child_6");
    offers_ = addScroller(skin, kOfferList, Axes::Vertical);
    prizes_ = addScroller(strip_, kPrizeList, Axes::Horizontal);
    bar_ = make<VipComponent>(skin->group("child_0"), [this] {
        close();
        Global::viewManager->show(Screen::VipView);
    });
    if (!Config::controller->isRechargeItem())
        buildPayButton();
    buildCloseButton();
}

void Recharge::buildCloseButton()
{
    // Widens the touch area to twice the button's size around the same centre: a button at x 100
    // and 40 wide gets an area from 80 to 160. The area goes in at the button's own index, so it
    // lies beneath the button, and both need the handler.
    const auto button = makeTextButton(skin, "child_7", "child_5");
    const Rect look = button->bounds();
    const auto area = make<Quad>(look.width * 2, look.height * 2, 0, 0);
    area->setPosition(look.x - look.width / 2, look.y - look.height / 2);
    skin->addChildAt(area, skin->childIndex(button));
    area->tapped.connect(this, &Recharge::close);
    button->tapped.connect(this, &Recharge::close);
}

void Recharge::buildPayButton()
{
    const double width = skin->width();
    // The button is taken from a clone, so the row model keeps its own.
    const auto button = skin->add<ToggleButtonEffect>(rowModel_->clone()->child("child_8"));
    button->setScale(kPayButtonScale);
    button->setPosition((width - button->width()) / 2, kPayButtonY);
    button->tapped.connect(this, [] { Config::controller->showRecharge(kTokenMoney); });
}

void Recharge::show(const ViewData&)
{
    Service::Instance().pay_detail(then(&Recharge::onDetail));
    bar_->show();
}

void Recharge::onDetail(const std::string& reply)
{
    // The pop-up can be shown again, so the rows and prizes of the last reply have to go first.
    offers_->removeChildren();
    prizes_->removeChildren();
    const Value records = Parser::parse(reply);
    for (const Value& record : records.items()) {
        if (record["msg"].toInt() == kOffers && Config::controller->isRechargeItem())
            showOffers(record["list"]);
        else if (record["msg"].toInt() == kFirstRecharge)
            showFirstPrizes(record);
    }
    // Comes last because showFirstPrizes may have changed the list's height.
    offers_->setScrollY(0);
}

void Recharge::showOffers(const Value& offers)
{
    std::vector<std::string> productIds;
    for (const Value& offer : offers.items()) {
        const auto row = offers_->add<RechargeItem>(rowModel_->clone(), offer);
        // The ids gathered so far count the rows above, so rows lie at 0, 80, 160 and so on. The
        // id is added after the row is placed, or the list would start one row too low.
        row->setY(static_cast<double>(productIds.size()) * kRowPitch);
        row->select.connect(row, [chosen = row.get()] { pay(chosen); });
        productIds.push_back(row->productID);
    }
    Config::controller->GetProductDetails(productIds);
}

void Recharge::showFirstPrizes(const Value& record)
{
    const bool isTaken = record["gotyet"].toInt() == 1;
    strip_->setVisible(!isTaken);
    // Once the prize is taken, the offers move up into the strip's place and grow from 330 to 635.
    // Otherwise both values are set back, since an earlier reply may have changed them.
    offers_->setY(isTaken ? strip_->y() : kOfferList.y);
    offers_->setHeight(kOfferList.height + (isTaken ? kStripHeight : 0));
    if (isTaken)
        return;

    for (const Value& prize : record["prizeshow"].items()) {
        const auto icon = make<IconData>(Value::object({{"name", prize["prizeName"]}, {"url", prize["prizeIcon"]},
            {"comment", prize["comment"]}, {"quality", prize["quality"]}}));
        if (Global::isAppStore && contains(toLower(icon->name), "vip"))
            continue;
        const auto cell = make<GridStuffQuality>();
        // Counts the cells already added, not the records read, so a prize skipped above leaves no
        // gap: cells lie at 10, 150, 290.
        cell->setX(prizes_->numChildren() * kPrizePitch + kPrizeMargin);
        cell->showStuffQuality(icon->url, icon->name, CornerManager::num("0"), icon->quality);
        cell->setNumShow(false);
        cell->tapped.connect(this, [icon] { Global::viewManager->addPopUp(Screen::IconDetail, icon); });
        prizes_->addChild(cell);
    }
}

// The order of the tests matters: direct recharge wins even when isAppRecharge is set too. The
// first way needs the price, the second the product id, and the last passes on the whole row for
// ChannelSelectBox to read.
void Recharge::pay(const Ref<RechargeItem>& row)
{
    if (Config::controller->isDirectRecharge())
        Config::controller->showRecharge(row->money);
    else if (Config::isAppRecharge)
        Config::controller->InAppPurchase(row->productID);
    else
        Global::viewManager->addPopUp(Screen::ChannelSelectBox, row);
}

} // namespace vaq
