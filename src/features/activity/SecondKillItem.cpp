/*
 * Draws one flash sale offer and carries a tap on its buy mark through to the purchase. The tap
 * passes a chain of checks, each ending in its own message or pop-up; a gold price also needs a
 * confirmation before the request goes out. The reply's state selects the message, and success
 * books the income and balance. Drawing and buying share skData_, which setData() replaces, while
 * the grid keeps the offer it last drew.
 */
#include "features/activity/SecondKillItem.h"

#include "core/Config.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/ViewManager.h"
#include "data/IncomeManager.h"
#include "data/handover/IconData.h"
#include "data/player/Player.h"
#include "features/activity/ActSecondKill.h"
#include "features/activity/ActivityView.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/FilterManager.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/CellArt.h"
#include "ui/cells/CornerManager.h"

namespace vaq {
namespace {
constexpr Point kGridPlace{38, 85};
constexpr Point kMarkPlace{-15, 0};
constexpr int kBought = 1;
constexpr const char* kKeys = "functions.activity.e.SecondKillItem_";

std::string itemText(int number)
{
    return getLang(kKeys + std::to_string(number));
}

/// The message of a purchase's result.
std::string outcomeText(int state)
{
    // State 1, a purchase that worked, gives text 7 and state 6 gives text 2; a state outside 0 to
    // 6, such as -1, gives the general text 9.
    static constexpr int kByState[] = {8, 7, 6, 5, 4, 3, 2};
    return itemText(state >= 0 && state < 7 ? kByState[state] : 9);
}
} // namespace

SecondKillGrid::SecondKillGrid()
    : obtain_(addLayer(libraryTexture("d-16"), kMarkPlace, false))
    , expire_(addLayer(libraryTexture("d-14_1"), kMarkPlace, false))
    , soldOut_(addLayer(libraryTexture("d-17"), kMarkPlace, false))
{
}

void SecondKillGrid::setData(const Ref<SecondKillData>& offer)
{
    skData_ = offer;
    showStuffQuality(offer->icon, "", "", offer->quality);
    hideName();
    setNumShow(false);
    // The first match wins: an offer the player bought shows the obtain mark even when its stock
    // is 0, and a sold-out one keeps that mark after its time has run out.
    if (offer->buyed == 1)
        updateState(TYPE_OBTAIN);
    else if (offer->number == 0)
        updateState(TYPE_SOLD_OUT);
    else if (offer->remainTime <= 0)
        updateState(TYPE_EXPIRE);
    else
        updateState(TYPE_NORMAL);
}

void SecondKillGrid::updateState(std::string_view type)
{
    obtain_->setVisible(type == TYPE_OBTAIN);
    expire_->setVisible(type == TYPE_EXPIRE);
    soldOut_->setVisible(type == TYPE_SOLD_OUT);
}

SecondKillItem::SecondKillItem(const Ref<UI>& view)
    : view_(view)
    , grid_(view->add<SecondKillGrid>())
{
    grid_->setPosition(kGridPlace.x, kGridPlace.y);
    grid_->tapped.connect(this, [this] {
        // Reads the grid's offer, not skData_, so the detail matches the picture on screen even
        // after setData() was given none.
        if (grid_->skData())
            Global::viewManager->addPopUp(Screen::IconDetail, grid_->skData()->exportIconData());
    });
    view->image("img_second")->tapped.connect(this, &SecondKillItem::onBuyTapped);
    // Until an offer arrives the cell shows the coin sign and a grey buy mark.
    setIsCash(false);
    setEnable(false);
}

void SecondKillItem::setData(const Ref<SecondKillData>& offer)
{
    skData_ = offer;
    if (!offer)
        return;
    // An exception while drawing is logged and goes no further, so a page filling several items
    // isn't stopped by one offer. What was drawn before the throw stays, and skData_ already holds
    // the new offer.
    try {
        draw();
    } catch (const std::exception& error) {
        Debug::Trace(std::string("SecondKillItem setData Error ") + error.what());
    }
}

void SecondKillItem::draw()
{
    setIsCash(skData_->isCash());
    setEnable(skData_->enable());
    view_->text("txt_name")->setText(skData_->name);
    view_->text("txt_count")->setText(std::to_string(skData_->number) + itemText(0));
    view_->text("txt_price")->setText(std::to_string(skData_->price()));
    grid_->setData(skData_);
}

void SecondKillItem::setEnable(bool enable)
{
    // Changes just the look: the grey mark still takes taps, and onBuyTapped() then tells why the
    // offer is closed.
    const auto mark = view_->child("img_second");
    if (enable)
        Global::filterManager->clearFilter(mark);
    else
        Global::filterManager->makeGrey(mark);
}

void SecondKillItem::setIsCash(bool isCash)
{
    view_->child("img_cash")->setVisible(isCash);
    view_->child("img_coin")->setVisible(!isCash);
}

void SecondKillItem::onBuyTapped()
{
    if (!skData_)
        return Global::viewManager->floatTip(itemText(20));
    const SecondKillData& offer = *skData_;
    if (!offer.enable()) {
        // Takes the first reason that holds, in the same order as the picture's marks. Bought with
        // no stock left gives 19, stock 0 alone gives 18, time run out gives 17, and 16 covers a
        // refusal with none of these causes.
        const int key = offer.buyed > 0 ? 19 : offer.number <= 0 ? 18 : offer.remainTime <= 0 ? 17 : 16;
        return Global::viewManager->floatTip(itemText(key));
    }
    // Money is checked before the question, so the player isn't asked to confirm a price they
    // can't pay. Too little gold leads to the recharge page, too few coins to the quick purchase.
    if (offer.isCash() && Global::player->cash < offer.cash) {
        Global::viewManager->alert(itemText(15), true, [] { Global::viewManager->addPopUp(Screen::Recharge); });
        return;
    }
    if (Global::player->coin < offer.coin)
        return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN);
    if (offer.isCash()) {
        const std::string question =
            itemText(12) + std::to_string(offer.cash) + itemText(13) + itemText(14) + offer.name;
        Global::viewManager->alert(question, true, then([this] { buy(); }));
        return;
    }
    // A coin price is bought at once, without a question.
    buy();
}

void SecondKillItem::buy()
{
    // Kept in a member because onBought() reports success under the same event id once the reply
    // comes.
    eventId_ = itemText(skData_->isCash() ? 11 : 10);
    Service::Instance().secondKill_buy(then(&SecondKillItem::onBought), skData_->sortId);
    Config::controller->onEvent(eventId_, Value::object({{"秒杀物品", skData_->name}, {"购买数量", 1}}));
}

void SecondKillItem::onBought(const std::string& reply)
{
    const Value answer = Parser::parse(reply);
    const int state = answer["state"].toInt();
    const std::string message = outcomeText(state);
    if (state == kBought) {
        const std::string income = answer["income"].toText();
        // The income is booked before the balance is taken, so the balance in the answer has the
        // last word.
        IncomeManager::sendIncome(income);
        // The price is off only in the balance told: it ends what the income left as the server's.
        Global::player->takeBalance(answer);
        Global::viewManager->dropAlertEx(message, dropsOf(income), {}, itemText(1));
        Config::controller->onEventSuccess(eventId_, true);
        Config::controller->onGaBuy("90001", "secondKill", 1);
        ActivityView::instance()->refreshHeadTag();
    } else {
        Global::viewManager->floatTip(message);
    }
    // Runs after a refusal as well, since the stock or time shown may be out of date. The page may
    // be gone by the time the reply arrives, hence the test.
    if (ActSecondKill::instance)
        ActSecondKill::instance->refreshStatus();
}

} // namespace vaq
