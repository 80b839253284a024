/*
 * Runs the slot machine page, from the server's description of the event to the prize pop-up of a
 * spin. show asks for that description, and onInfo either fills the page from it or hands over to
 * showNotStarted. A tapped button enters roll, which asks the service for a spin unless the reels
 * are turning or that kind is cooling down. onSpin sorts the reply by its state, and a successful
 * one starts animate, whose delayed call ends the spin. Throughout, index 0 of kinds_ is the coin
 * spin and index 1 the gold spin.
 */
#include "features/activity/ActTigerMechine.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/handover/IconData.h"
#include "data/player/Player.h"
#include "display/Tween.h"
#include "features/activity/ActivityView.h"
#include "features/activity/TigerMechineAnimation.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/ViewBase.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/widgets/Clicks.h"

#include <ctime>

namespace vaq {
namespace {
const ActivityPage<ActTigerMechine> kPage(ActivityView::ACTIVITY_TIGER_MECHINE, "child_5");

constexpr double kReelWidth = 100;
constexpr double kReelHeight = 190;
constexpr Point kReelOffset{32, 17};
constexpr double kPrizePitch = 150;
constexpr double kCoolingFontSize = 18;
constexpr double kCoolingDrop = 5;
// Lowers the bounce factor from reel to reel: 1, 0.6 and 0.2 for the three reels. A fourth reel
// would get -0.2, so more reels need a smaller step.
constexpr double kBounceFall = 0.4;

// Prices shown while the event has not begun.
constexpr const char* kIdleCashPrice = "188";
constexpr const char* kIdleCoinPrice = "18888";

constexpr const char* kCoinEvent = "乾坤探宝_铜钱";
constexpr const char* kCashEvent = "乾坤探宝_元宝";

// The states of a spin's reply.
constexpr int kSpun = 1;
constexpr int kCooling = 2;
constexpr int kShortOfCoins = 3;
constexpr int kShortOfGold = 4;
constexpr int kRefused = 5;

constexpr int kCoinOffer = 2; // of QuickBuyManager
constexpr int kGoldOffer = 4;

// Takes the number before the first comma of each entry, so "12,3;45,1" gives 12 and 45. Entries
// whose id is not above zero are dropped, which makes the result shorter than the list.
std::vector<int> prizeIds(const std::string& props)
{
    std::vector<int> ids;
    for (const std::string& entry : split(props, ";")) {
        if (const int id = toInt(split(entry, ",").front()); id > 0)
            ids.push_back(id);
    }
    return ids;
}
} // namespace

ActTigerMechine::ActTigerMechine(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page, "child_2", "child_0")
    , middle_(view->group("child_0"))
{
    // Each label's text, size, colour and height are kept here because a cool-down writes its time
    // into the same label; endCoolDown restores the button from these copies.
    for (int i = 0; i < 2; ++i) {
        Kind& kind = kinds_[i];
        kind.button = middle_->group(i == 0 ? "child_0" : "child_1");
        kind.label = kind.button->text("btn_txt");
        kind.label->setHAlign(HAlign::Center);
        kind.text = kind.label->text();
        kind.fontSize = kind.label->fontSize();
        kind.color = kind.label->color();
        kind.y = kind.label->y();
        kind.countDown = i == 0 ? countDownCoin_ : countDownCash_;
        onClick(kind.button, this, [this, i] { roll(i); });
    }
    countDown_.setText(middle_->text("txt_count"));
    middle_->text("txt_count")->setText("00:00:00");
    // The places are named from item1 to item3, while reels_ counts from 0, so item1 belongs to
    // reels_[0].
    for (int i = 1; i <= kReels; ++i) {
        const Ref<Node> place = middle_->child("item" + std::to_string(i));
        const auto reel = middle_->add<TigerMechineAnimation>();
        reel->setName("reel" + std::to_string(i));
        reel->setSize(kReelWidth, kReelHeight);
        reel->setPosition(place->x() + kReelOffset.x, place->y() + kReelOffset.y);
        reels_.push_back(reel);
    }
    const Ref<UI> bottom = view->group("child_1");
    const Point prizePlace = bottom->child("prizePlace")->position();
    // The cells stand in a row to the right of prizePlace, at 0, 150, 300 and 450 from its x.
    for (int i = 0; i < kPrizeCells; ++i) {
        const auto cell = bottom->add<GridStuffQualityWithObj>();
        cell->setName("prize_" + std::to_string(i));
        cell->setPosition(prizePlace.x + kPrizePitch * i, prizePlace.y);
        onClick(cell, cell.get(), [cell = cell.get()] { // the cell owns the listener: no Ref, or it never dies
            if (!cell->obj().isMissing() && !cell->obj()["name"].toText().empty())
                Global::viewManager->addPopUp(Screen::IconDetail, make<IconData>(cell->obj()));
        });
        prizes_.push_back(cell);
    }
    // Made once and kept: onSpin adds it for the length of a spin and animate's delayed call takes
    // it away again.
    blocker_ = makeDimmer(0);
    blocker_->setName("blocker");
}

void ActTigerMechine::show()
{
    Service::Instance().activ_tigerMachine_getInfo(then(&ActTigerMechine::onInfo));
    showBg();
}

// Stops the event's countdown and both cool-downs. The next show asks for the info again, and its
// reply starts them anew from the server's times.
void ActTigerMechine::onClose()
{
    ActivityBody::onClose();
    countDown_.stopCount();
    for (Kind& kind : kinds_)
        kind.countDown->stopCount();
}

// A reply with a config object describes a running event. Without one, a start time other than 0
// leads to the not-started look, and a missing or zero start time leaves the page as it is.
void ActTigerMechine::onInfo(const std::string& text)
{
    const Value reply = Parser::parse(text);
    const Value& config = reply["config"];
    if (!config.isObject()) {
        if (!reply["startTime"].isNull() && reply["startTime"].toNumber() != 0)
            showNotStarted(reply["startTime"].toNumber());
        return;
    }
    middle_->text("txt_countTitle")->setText(getLang("functions.activity.ActTigerMechine_0"));
    // Undoes the block that showNotStarted puts on the buttons, in case the page was last drawn
    // before the event began.
    for (Kind& kind : kinds_)
        kind.button->setTouchable(true);
    idArray_ = prizeIds(config["props"].toText());
    for (const auto& reel : reels_)
        reel->show(idArray_);
    // endTime is used as the milliseconds left, not as a moment: 3600000 starts a count of 3600
    // seconds.
    const int64_t seconds = toInt64(config["endTime"].toNumber() / kSecondMs);
    if (seconds > 0)
        countDown_.startCount(seconds);
    else
        countDown_.stopCount();
    kinds_[0].button->text("txt_price")->setText(config["coin"].toText());
    kinds_[1].button->text("txt_price")->setText(config["cash"].toText());
    // Fewer prizes than cells leave the other cells empty.
    for (int i = 0; i < kPrizeCells; ++i) {
        // The reels get the whole list but there are only four cells, so from a fifth id on a
        // prize turns up on the reels alone.
        if (i < static_cast<int>(idArray_.size()))
            prizes_[i]->showObject(IncomeManager::getInfoById(idArray_[i]).toValue());
        else
            prizes_[i]->clear();
    }
    // Both kinds start out disabled, and these calls settle them: a time of 0 or less enables the
    // kind at once, a longer one starts its countdown.
    coolDown(kinds_[0], reply["info"]["nextCoinTime"].toNumber());
    coolDown(kinds_[1], reply["info"]["nextCashTime"].toNumber());
}

void ActTigerMechine::showNotStarted(double startTime)
{
    middle_->text("txt_countTitle")->setText(getLang("functions.activity.ActTigerMechine_5"));
    // Stopped before the start date goes into the same text field, or a running count would write
    // over it.
    countDown_.stopCount();
    for (Kind& kind : kinds_) {
        // endCoolDown sets enabled to true, so it is the touch block that keeps a spin from being
        // started by a tap here.
        kind.button->setTouchable(false);
        endCoolDown(kind);
    }
    for (const auto& cell : prizes_)
        cell->clear();
    for (const auto& reel : reels_)
        reel->clear();
    kinds_[1].button->text("txt_price")->setText(kIdleCashPrice);
    kinds_[0].button->text("txt_price")->setText(kIdleCoinPrice);
    std::string when = getLang("functions.activity.ActTigerMechine_1");
    // A start time of -1 stands for no known date and keeps the general text. Otherwise the
    // milliseconds are turned into seconds for localtime_r, and the date is shown in the device's
    // time zone. tm_mon counts from 0, so March, stored as 2, is shown as 3.
    if (startTime != -1) {
        const std::time_t moment = static_cast<std::time_t>(startTime / kSecondMs);
        std::tm local{};
        localtime_r(&moment, &local);
        when = std::to_string(local.tm_mon + 1) + getLang("functions.activity.ActTigerMechine_2")
            + std::to_string(local.tm_mday) + getLang("functions.activity.ActTigerMechine_3")
            + std::to_string(local.tm_hour) + getLang("functions.activity.ActTigerMechine_4");
    }
    middle_->text("txt_count")->setText(when);
}

// Lends the button's label to the countdown, smaller and a little lower, and disables the kind
// until the count ends. The callback may hold kind by reference because it is an element of the
// page's own kinds_ array, which never moves.
void ActTigerMechine::coolDown(Kind& kind, double ms)
{
    if (ms <= 0)
        return endCoolDown(kind);
    kind.enabled = false;
    kind.label->setFontSize(kCoolingFontSize);
    kind.label->setY(kind.y + kCoolingDrop);
    kind.countDown->setText(kind.label);
    kind.countDown->startCount(toInt64(ms / kSecondMs), [this, &kind] { endCoolDown(kind); });
}

// Stops the count first so that it no longer writes to the label, then restores the saved look. It
// also serves kinds that were not cooling down, for which it only sets the same values again.
void ActTigerMechine::endCoolDown(Kind& kind)
{
    kind.countDown->stopCount();
    kind.label->setText(kind.text);
    kind.label->setFontSize(kind.fontSize);
    kind.label->setColor(kind.color);
    kind.label->setY(kind.y);
    kind.enabled = true;
}

// Only asks for the spin. The price is taken and the reels start in onSpin, once the server has
// agreed.
void ActTigerMechine::roll(int isRollCash)
{
    isCash_ = isRollCash > 0;
    if (isAnimate_)
        return;
    const Kind& kind = kinds_[isCash_ ? 1 : 0];
    if (!kind.enabled) {
        Global::viewManager->floatTip(
            getLang(isCash_ ? "functions.activity.ActTigerMechine_9" : "functions.activity.ActTigerMechine_10"));
        return;
    }
    Config::controller->onEvent(
        isCash_ ? kCashEvent : kCoinEvent, Value::object({{"显示价格", kind.button->text("txt_price")->text()}}));
    Service::Instance().activ_tigerMachine_use(then(&ActTigerMechine::onSpin), isCash_ ? 1 : 0);
}

void ActTigerMechine::onSpin(const std::string& text)
{
    const Value reply = Parser::parse(text);
    // Kept in a member because the prizes are shown only when the reels have stopped, long after
    // this reply is gone.
    reward_ = IncomeManager::getIncomeArray(reply["income"].toText());
    switch (reply["state"].toInt()) {
    case kSpun: {
        Global::player->takeBalance(reply); // the spin's price
        ActivityView::instance()->refreshHeadTag();
        Config::controller->onEventSuccess(isCash_ ? kCashEvent : kCoinEvent, true);
        // Only gold spins are reported as a purchase, with the price read back from the button's
        // text.
        if (isCash_)
            Config::controller->onGaBuy(
                "90002", "tigerMachine", toNumber(kinds_[1].button->text("txt_price")->text()), 1);
        // Makes roll ignore taps until animate's delayed call clears it.
        isAnimate_ = true;
        // The dimmer places itself over the window, as it does again at each resize: the stage's corner lies
        // outside what a window below the minimum shows.
        addChild(blocker_);
        std::vector<int> result;
        for (const Value& id : reply["props"].items())
            result.push_back(id.toInt());
        animate(result);
        // The cool-down starts together with the reels, so its time is already running in the
        // button while they turn.
        coolDown(kinds_[isCash_ ? 1 : 0], reply[isCash_ ? "nextCashTime" : "nextCoinTime"].toNumber());
        break;
    }
    case kCooling:
        Global::viewManager->floatTip(
            getLang(isCash_ ? "functions.activity.ActTigerMechine_7" : "functions.activity.ActTigerMechine_8"));
        break;
    case kShortOfCoins: QuickBuyManager::quickBuy(kCoinOffer); break;
    case kShortOfGold: QuickBuyManager::quickBuy(kGoldOffer); break;
    case kRefused: Global::viewManager->floatTip(getLang("functions.activity.ActTigerMechine_6")); break;
    case 0: Global::viewManager->floatTip("Server Error"); break;
    default: break;
    }
}

// Reel i is given 2000 + i * 500 ms, that is 2000, 2500 and 3000, so they stop from left to right.
void ActTigerMechine::animate(const std::vector<int>& result)
{
    for (int i = 0; i < kReels; ++i) {
        // A short result leaves its reel still.
        if (i < static_cast<int>(result.size()))
            reels_[i]->animation(result[i], timeToResult + i * timeToStop, 1 - kBounceFall * i);
    }
    // Comes at 2000 + 3 * 500 = 3500 ms, half a second after the last reel's time. The cast to
    // double keeps the fraction: 3.5 seconds, not 3. The blocker and the flag go before the pop-up
    // opens, so the machine can be used again behind it.
    delayedCall(static_cast<double>(timeToResult + kReels * timeToStop) / kSecondMs, then([this] {
        blocker_->removeFromParent();
        isAnimate_ = false;
        Global::viewManager->addPopUp(Screen::GetView, RewardList{dropsOf(reward_)});
    }));
}

} // namespace vaq
