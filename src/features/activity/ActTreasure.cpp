/*
 * Shows one offer that can be bought or exchanged for another, and keeps it in step with the
 * server. Status and purchase replies alike carry a state record, which is imported into
 * statusData_ and drawn from there by redraw, with drawEnd choosing between the running, bought
 * and ended looks. The taps check that same data and the player's balance before they ask the
 * service. Two countdowns act without a tap: one fetches the renewed offer, the other switches the
 * page to its ended look.
 */
#include "features/activity/ActTreasure.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/ViewManager.h"
#include "data/player/Player.h"
#include "features/activity/ActivityView.h"
#include "features/activity/EventCells.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/CornerManager.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

namespace vaq {
namespace {
constexpr int kState = 3301;
constexpr int kBought = 1506;

const ActivityPage<ActTreasure> kPage(ActivityView::ACTIVITY_TREASURE, "child_14");
} // namespace

ActTreasure::ActTreasure(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page)
{
    const auto itemBox = view->group("itemBox");
    grid_ = itemBox->add<ObtainGrid>("1");
    const auto place = itemBox->child("gridPlace");
    grid_->setPosition(place->x(), place->y());
    // The offer is missing until a status has been imported, so the tap checks for it before
    // asking for its details.
    onClick(grid_, this, [this] {
        if (statusData_.prop && !statusData_.isEnd())
            Global::viewManager->addPopUp(Screen::IconDetail, statusData_.prop->exportIconData());
    });
    refreshButton_ = makeTextButton(view->group("refreshBox"), "txt_refresh", "btn_refresh");
    buyButton_ = makeTextButton(view->group("buyBox"), "txt_buy", "btn_buy");
    onClick(refreshButton_, this, &ActTreasure::refreshTapped);
    onClick(buyButton_, this, &ActTreasure::buyTapped);
    refreshCountDown_.setText(view->group("buyBox")->text("txt_time_refresh"));
    activityCountDown_.setText(view->group("timeBox")->text("txt_time_activity"));
    view->child("timeBox")->setVisible(true);
    view->child("txt_end")->setVisible(false);
}

// isManual goes to the service: 1 for a refresh the player tapped, 0 when the page opens or the
// renewal falls due.
void ActTreasure::refreshStatus(int isManual)
{
    Service::Instance().activ_kingTrove_info(then(&ActTreasure::onStatus), isManual);
}

void ActTreasure::onStatus(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (!records.containsKey(kState))
        return;
    statusData_.importData(records.at(kState));
    redraw();
    // Reads and clears the flag in one step, so the toast answers the player's own refresh and a
    // later status asked for by the countdown is drawn silently.
    if (std::exchange(isManualRefresh_, false))
        toastLang("functions.activity.ActTrure_0");
}

// Reads statusData_.prop without a check, so it may run only after importData, as both callers do.
void ActTreasure::redraw()
{
    const auto itemBox = view->group("itemBox");
    const auto refreshBox = view->group("refreshBox");
    const TreasurePropData& item = *statusData_.prop;
    itemBox->text("txt_price")->setText(std::to_string(item.price()));
    itemBox->child("img_cash")->setVisible(item.isCash());
    itemBox->child("img_coin")->setVisible(!item.isCash());
    refreshBox->text("txt_coin")->setText(std::to_string(statusData_.refreshNeed));
    refreshBox->text("txt_count")
        ->setText(std::to_string(statusData_.count) + "/" + std::to_string(statusData_.totalCount));
    view->text("txt_end")->setText(statusData_.closeText);

    // Set before startCount, because a count from 0 may call back at once and onRenewalDue must
    // then find the flag already down.
    isRenewalPending_ = statusData_.remSecs > 0;
    refreshCountDown_.startCount(toInt64(statusData_.remSecs), [this] { onRenewalDue(); });
    // The end is marked on the page's own data when the count runs out, without asking the server.
    activityCountDown_.startCount(toInt64(statusData_.activRemSecs), [this] {
        statusData_.setIsEnd(true);
        drawEnd();
    });

    grid_->showStuffQuality(item.icon, item.name, CornerManager::num(item.num), item.quality);
    grid_->setNumShow(true);
    // Comes after the cell is filled: drawEnd clears it when the event is over or marks it as
    // bought, and filling it later would undo that.
    drawEnd();
}

// The time box, the boxes and the buttons, by whether the event runs and the offer is bought.
void ActTreasure::drawEnd()
{
    const bool isOver = statusData_.isEnd();
    const bool isBought = statusData_.isGotten();
    view->child("timeBox")->setVisible(!isOver);
    view->child("txt_end")->setVisible(isOver);
    setPartsVisible(view, {"itemBox", "refreshBox", "buyBox"}, !isOver);
    if (isOver) {
        grid_->clear();
        view->child("txt_countOver")->setVisible(false);
        // Lifts the lock that a bought offer may have left, so that the ended page has plainly
        // disabled buttons.
        for (const auto& button : {refreshButton_, buyButton_}) {
            button->setLocked(false);
            button->setEnabled(false);
        }
        return;
    }
    // Must follow setPartsVisible, which has just shown all three boxes: for a bought offer the
    // refresh box is hidden again and txt_countOver is shown.
    view->child("refreshBox")->setVisible(!isBought);
    view->child("txt_countOver")->setVisible(isBought);
    grid_->setGotten(isBought);
    for (const auto& button : {refreshButton_, buyButton_}) {
        // A bought offer's buttons look grey but still answer, with a toast or nothing.
        button->setEnabled(!isBought);
        button->setLocked(isBought);
    }
}

// Clearing the flag allows one request per countdown; the redraw after the reply sets it again if
// there is time left.
void ActTreasure::onRenewalDue()
{
    // A reply without time left would otherwise be asked again and again at once.
    if (std::exchange(isRenewalPending_, false) && !statusData_.isEnd())
        refreshStatus(0);
}

// A bought offer ends the tap silently, then the refreshes left are checked, then the coins.
// Exactly enough coins will do: with a cost of 100, 99 opens the quick purchase and 100 goes on.
void ActTreasure::refreshTapped()
{
    if (statusData_.isGotten())
        return;
    if (statusData_.count <= 0)
        return toastLang("functions.activity.ActTrure_3");
    if (Global::player->coin < statusData_.refreshNeed)
        return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN);
    // Set before the request so that onStatus finds it when the reply arrives.
    isManualRefresh_ = true;
    refreshStatus(1);
}

// Only the currency the offer is priced in is checked. Too few coins lead to the quick purchase,
// too little gold to an alert whose callback opens the recharge screen.
void ActTreasure::buyTapped()
{
    if (statusData_.isEnd())
        return;
    if (statusData_.isGotten())
        return toastLang("functions.activity.ActTrure_2");
    const TreasurePropData& item = *statusData_.prop;
    if (!item.isCash() && Global::player->coin < item.coin)
        return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN);
    if (item.isCash() && Global::player->cash < item.cash) {
        Global::viewManager->alert(
            getLang("functions.activity.ActTrure_1"), true, [] { Global::viewManager->addPopUp(Screen::Recharge); });
        return;
    }
    Service::Instance().activ_kingTrove_buy(then(&ActTreasure::onBought));
}

// The two records are handled independently: a reply may bring a new state, an income to show, or
// both. The state is drawn first, so the page is up to date behind the reward pop-up.
void ActTreasure::onBought(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (records.containsKey(kState)) {
        statusData_.importData(records.at(kState));
        redraw();
    }
    if (records.containsKey(kBought)) {
        Global::viewManager->addPopUp(Screen::GetView, RewardList{dropsOf(records.at(kBought)["income"].toText())});
        ActivityView::instance()->refreshHeadTag();
    }
}

// A count left running would go on to ask for a status or redraw a closed page. show fetches a new
// status, and its redraw starts both again.
void ActTreasure::onClose()
{
    refreshCountDown_.stopCount();
    activityCountDown_.stopCount();
}

void ActTreasure::onResize(double width, double height)
{
    ActivityBody::onResize(width, height);
    // Measured from the design height, not from the previous size. On a view 100 higher, the boxes
    // move down by 50 to stay centred, the description and time texts by 100 to stay at the
    // bottom, and the panel grows by 100.
    const double d = height - Config::GameHeight;
    moveDown(view, {"itemBox", "refreshBox", "buyBox", "txt_countOver"}, d / 2);
    moveDown(view, {"desc", "timeBox", "txt_end"}, d);
    lengthen(view->group("child_2"), {"child_0"}, d);
}

} // namespace vaq
