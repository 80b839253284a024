/*
 * Runs a money tree from growth to payout. A status reply either starts the growth countdown or
 * marks the tree grown, which opens the pop-up and lets taps in. The first tap, on the page or on
 * the pop-up, starts the shake countdown; its end sends the tap count to the server, and the reply
 * leads through a fade to a new status request. Page and pop-up share the kind's ShakeFlags, so
 * both must agree on when a window is open. The differences between the trees sit in the
 * MoneyTreeKind tables.
 */
#include "features/activity/moneyTree/MoneyTreePage.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "data/player/Player.h"
#include "display/Picture.h"
#include "features/activity/ActivityView.h"
#include "ui/boxes/Alert.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

namespace vaq {
namespace {
constexpr Point kEarthPlace{160, 330};
constexpr const char* kEarth = "assets/image/moneyTree/tu.png";

constexpr int kStatus = 2301;
constexpr int kIncome = 2304;
constexpr int kNotGrown = 2305;
constexpr int kCannotBuy = 2306;
constexpr int kBought = 2307;

// The tree's texts, by their final digit.
constexpr int kNotReadyText = 0;
constexpr int kIncomeText = 1;
constexpr int kGrownText = 3;
constexpr int kPlantCountText = 4;
constexpr int kShakeText = 5;
constexpr int kGrowText = 6;

// The values follow the field order of MoneyTreeKind. Pages keep a reference to their kind, so
// these objects must outlive them. The coin tree leaves `stretched` empty and names a background
// image instead; the other two do the reverse.
const MoneyTreeKind kCoinTree{ActivityView::ACTIVITY_COIN_TREE, &Service::moneyTree_status, &Service::moneyTree_income,
    "coinInc", "coin.png", "functions.activity.ActCoinTree_", Screen::CoinAnimation, CoinAnimation::shake, "child_0",
    "child_0", {"child_4", "txt_plantCount", "txt_hint"}, "", true, true, false};
const MoneyTreeKind kCashTree{ActivityView::ACTIVITY_CASH_TREE, &Service::cashTree_status, &Service::cashTree_income,
    "cashInc", "cash.png", "functions.activity.ActhTree_", Screen::CashAnimation, CashAnimation::shake, "child_14", "",
    {"txt_hint", "child_15", "txt_plantCount"}, "child_14/child_3", true, true, false};
const MoneyTreeKind kVipTree{ActivityView::ACTIVITY_VIP_TREE, &Service::cashTreeCms_status,
    &Service::cashTreeCms_income, "cashInc", "cash.png", "functions.activity.ActhTree_", Screen::VipCashAnimation,
    VipCashAnimation::shake, "child_14", "", {"txt_hint", "child_0"}, "child_14/child_3", false, false, true};

const ActivityPage<ActCoinTree> kCoinPage(ActivityView::ACTIVITY_COIN_TREE, "child_3");
const ActivityPage<ActCashTree> kCashPage(ActivityView::ACTIVITY_CASH_TREE, "child_12");
const ActivityPage<ActVipTree> kVipPage(ActivityView::ACTIVITY_VIP_TREE, "child_17");

// Looks the page up in the hall on each call, so the page classes need no static pointer to
// themselves.
template <class Page>
Ref<Page> pageInHall(const char* id)
{
    return ActivityView::instance()->pageOf(id).as<Page>();
}
} // namespace

MoneyTreePage::MoneyTreePage(const Ref<UI>& view, const std::string& page, const MoneyTreeKind& kind)
    : ActivityBody(view, page, kind.bgNode, kind.bgImageNode)
    , kind_(kind)
    , hint_(view->text("txt_hint"))
{
    const auto earth = view->add<Picture>(FilePathHelper::getPath(kEarth));
    earth->setName("earth");
    earth->setPosition(kEarthPlace);
    earth->setTouchable(false);
    hint_->setHAlign(HAlign::Center);
    // Both countdowns may write to the same hint, so grown() stops the growth countdown before a
    // shake can start.
    moneyCountDown_.setMessage(text(kShakeText));
    moneyCountDown_.setText(hint_);
    treeCountDown_.setMessage(text(kGrowText));
    // The VIP tree grows unseen.
    treeCountDown_.setText(kind.showsGrowth ? hint_ : make<TextField>(1, 1));
    // On the trees that sell nothing, plantButton_ and ui_bottom_ stay null, hence the checks
    // before their use.
    if (kind.sellsPlantings) {
        ui_bottom_ = view->group("child_0");
        plantButton_ = makeTextButton(view, "child_2", "child_1");
        plantButton_->setName("btn_plant");
        onClick(plantButton_, this, &MoneyTreePage::plant);
    }
    touched.connect(this, &MoneyTreePage::onPageTouch);
}

// The number completes the kind's key: 3 on the coin tree reads functions.activity.ActCoinTree_3.
std::string MoneyTreePage::text(int n) const
{
    return getLang(kind_.textKey + std::to_string(n));
}

// May be null while the pop-up is not there, so callers test the result.
Ref<TreeAnimation> MoneyTreePage::popUp() const
{
    return viewOf<TreeAnimation>(kind_.popUp);
}

void MoneyTreePage::show()
{
    // Cleared before the request, since a grown tree opens its pop-up only while isLeave is false.
    isLeave = false;
    requestStatus();
    showBg();
}

void MoneyTreePage::onResize(double width, double height)
{
    // The clip of the background stays as it is on these pages.
    (void)width;
    // A view 100 taller than GameHeight gives 100 here, which goes to the moved nodes and to the
    // part that is lengthened.
    const double extra = height - Config::GameHeight;
    for (const std::string& name : kind_.moved)
        moveDown(view->child(name), extra);
    if (plantButton_)
        moveDown(plantButton_, extra);
    if (*kind_.stretched != '\0')
        lengthen(view, {kind_.stretched}, extra);
    else if (bgImage)
        lengthen(bgImage, extra);
}

// The member pointer in the kind picks the service call, so the trees share this request and its
// handler.
void MoneyTreePage::requestStatus()
{
    (Service::Instance().*kind_.status)(then(&MoneyTreePage::onStatus));
}

void MoneyTreePage::onStatus(const std::string& text)
{
    const MsgTable records = Parser::parseMsg(text);
    if (records.containsKey(kStatus))
        takeStatus(records.at(kStatus));
}

// Takes a status from the regular request or from a purchase. The tap bounds and the coins per tap
// replace the defaults, and dropCoins passes the latter on to the pop-up, which shows it as a
// figure.
void MoneyTreePage::takeStatus(const Value& record)
{
    moneyTreeData_ = fromRow<VipTreeData>(record);
    MIN_TOUCH_COUNT = moneyTreeData_->minTimes;
    MAX_TOUCH_COUNT = moneyTreeData_->maxTimes;
    EACH_TOUCH_COINS = moneyTreeData_->eachCoins;
    kind_.flags.dropCoins = EACH_TOUCH_COINS;
    if (moneyTreeData_->treeStatus == TREE_STATUS_GROWN)
        grown();
    else if (moneyTreeData_->treeStatus != 1)
        grow(moneyTreeData_->remCdSecs);
    if (kind_.showsPlantCount)
        view->text("txt_plantCount")
            ->setText(replaceFirst(text(kPlantCountText), "%s", moneyTreeData_->plantShowedCount));
    if (kind_.sellsPlantings) {
        ui_bottom_->text("txt_count")->setText(std::to_string(moneyTreeData_->remBuyCount));
        ui_bottom_->text("txt_price")->setText(std::to_string(moneyTreeData_->cash));
    }
}

void MoneyTreePage::grow(int seconds)
{
    treeStatus_ = TREE_STATUS_READY;
    hint_->setText("");
    if (plantButton_)
        plantButton_->setVisible(true);
    // With no time left the tree is grown at once, which also hides the plant button again.
    if (seconds <= 0)
        return grown();
    treeCountDown_.startCount(seconds, [this] { grown(); });
}

// Reached from a status reply or from the end of the growth countdown. The countdown is stopped
// first, so that it cannot write over the grown text.
void MoneyTreePage::grown()
{
    treeCountDown_.stopCount();
    treeStatus_ = TREE_STATUS_GROWN;
    hint_->setText(text(kGrownText));
    showTreeAnimation(true);
    if (plantButton_)
        plantButton_->setVisible(false);
    if (const auto shown = popUp())
        shown->showClick(true);
    // moneyStatus_ admits taps on the page, isAbleDrop those on the pop-up. Both are set even if
    // the player has left and no pop-up opens.
    moneyStatus_ = MONEY_STATUS_BEGIN;
    kind_.flags.isAbleDrop = true;
}

// Closing works at any time, but opening is skipped once the player has left, so that a countdown
// ending later does not bring up the pop-up elsewhere.
void MoneyTreePage::showTreeAnimation(bool isShowed)
{
    if (!isShowed)
        Global::viewManager->removePopUp(kind_.popUp);
    else if (!isLeave)
        Global::viewManager->addPopUp(kind_.popUp);
}

void MoneyTreePage::onPageTouch(TouchEvent& event)
{
    if (moneyStatus_ == MONEY_STATUS_BEGIN && CheckClick::isClick(event))
        countTap();
}

// The opening tap is not counted: one tap and then 14 more give a clickCount of 14.
// TreeAnimation::onTreeTouch keeps the same rule, and the shared isClickStart lets a window opened
// on one side be continued on the other.
void MoneyTreePage::countTap()
{
    if (!kind_.flags.isClickStart) {
        kind_.flags.isClickStart = true;
        if (const auto shown = popUp())
            shown->showClick(false);
        triggerMoney();
        return;
    }
    ++clickCount;
    if (const auto shown = popUp())
        shown->dropCash();
}

// Also called by the pop-up for its first tap. Callers set isClickStart beforehand, so the next
// tap counts instead of restarting the window.
void MoneyTreePage::triggerMoney()
{
    clickCount = 0;
    moneyCountDown_.startCount(remainTimeMoney, [this] { endShake(); });
}

void MoneyTreePage::endShake()
{
    // Taps are shut out on both sides before the request goes out, so the count sent is final.
    moneyStatus_ = MONEY_STATUS_END;
    kind_.flags.isAbleDrop = false;
    kind_.flags.isClickStart = false;
    // With the defaults 10, 32 and 10, 3 taps are raised to 10 and claim 100, while 50 taps are
    // cut to 32 and claim 320. If the bounds ever crossed, the maximum would win.
    clickCount = std::min(std::max(clickCount, MIN_TOUCH_COUNT), MAX_TOUCH_COUNT);
    const int total = clickCount * EACH_TOUCH_COINS;
    (Service::Instance().*kind_.income)(then(&MoneyTreePage::onIncome), clickCount, total);
}

void MoneyTreePage::onIncome(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (records.containsKey(kIncome)) {
        ActivityView::instance()->refreshHeadTag();
        // The amount shown is the one in the server's record, not the total worked out here.
        Global::viewManager->dropAlert(text(kIncomeText), kind_.icon, "",
            records.at(kIncome)[kind_.incomeField].toInt(), "", false, then([this] { die(); }));
    } else if (records.containsKey(kNotGrown)) {
        Global::viewManager->alert(text(kNotReadyText), false, then([this] { die(); }));
    }
}

// Runs once the player has dealt with the reply's message. The pop-up fades before it is removed,
// and the new status is requested after that; without a pop-up both happen at once.
void MoneyTreePage::die()
{
    const Callback afterFade = then([this] {
        showTreeAnimation(false);
        requestStatus();
    });
    if (const auto shown = popUp())
        shown->onDie(afterFade);
    else
        afterFade();
}

// Each test ends the attempt: no status yet, VIP level too low, plantings still left, no purchases
// left. Past them the player is asked to confirm the price.
void MoneyTreePage::plant()
{
    if (!moneyTreeData_)
        return;
    if (moneyTreeData_->vipLev < moneyTreeData_->vipLevLimit) {
        Global::viewManager->alert(replaceFirst(
            getLang("functions.activity.ActVipTree_5"), "%s", std::to_string(moneyTreeData_->vipLevLimit)));
        return;
    }
    if (moneyTreeData_->remPlantNum > 0)
        return; // the tree grows by itself while plantings are left
    if (moneyTreeData_->remBuyCount <= 0) {
        Global::viewManager->alert(getLang("functions.activity.ActVipTree_4") + "\n" + moneyTreeData_->desc);
        return;
    }
    const std::string ask = replaceFirst(
        replaceFirst(getLang("functions.activity.ActVipTree_3"), "%s", std::to_string(moneyTreeData_->remBuyCount)),
        "%t", std::to_string(moneyTreeData_->cash));
    Global::viewManager->alert(ask, true, then([this] { buyPlanting(); }));
}

void MoneyTreePage::buyPlanting()
{
    // Cash equal to the price is enough: 20 buys at 20. A refusal by the server is still handled
    // in onBought().
    if (Global::player->cash < moneyTreeData_->cash) {
        Global::viewManager->alert(getLang("functions.activity.ActDamoPoint_4"), true,
            [] { Global::viewManager->addPopUp(Screen::Recharge); });
        return;
    }
    Service::Instance().cashTreeCms_buy(then(&MoneyTreePage::onBought));
}

void MoneyTreePage::onBought(const std::string& text)
{
    const MsgTable records = Parser::parseMsg(text);
    if (records.containsKey(kCannotBuy)) {
        Global::viewManager->floatTip(getLang("functions.activity.ActVipTree_0"));
        return;
    }
    if (records.containsKey(kBought))
        Global::viewManager->floatTip(getLang("functions.activity.ActVipTree_1"));
    // The purchase reply can carry the new status itself, so the page updates without another
    // request.
    if (records.containsKey(kStatus))
        takeStatus(records.at(kStatus));
}

ActCoinTree::ActCoinTree(const Ref<UI>& view, const std::string& page)
    : MoneyTreePage(view, page, kCoinTree)
{
}

Ref<ActCoinTree> ActCoinTree::instance()
{
    return pageInHall<ActCoinTree>(ActivityView::ACTIVITY_COIN_TREE);
}

ActCashTree::ActCashTree(const Ref<UI>& view, const std::string& page)
    : MoneyTreePage(view, page, kCashTree)
{
}

Ref<ActCashTree> ActCashTree::instance()
{
    return pageInHall<ActCashTree>(ActivityView::ACTIVITY_CASH_TREE);
}

ActVipTree::ActVipTree(const Ref<UI>& view, const std::string& page)
    : MoneyTreePage(view, page, kVipTree)
{
}

Ref<ActVipTree> ActVipTree::instance()
{
    return pageInHall<ActVipTree>(ActivityView::ACTIVITY_VIP_TREE);
}

} // namespace vaq
