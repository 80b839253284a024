/*
 * Drives a chain of tasks with stage prizes along a progress bar. show() requests the chain
 * through the kind's method, and realShow rebuilds the markers, finds the current task among the
 * entries and passes it to fillTask, which sets the task area and buttons. The buttons send the
 * current task's id, and resultOf reduces their replies to a state that picks a tip, a shop or a
 * reward popup. A success calls show() again, so the next task and its buttons come from the
 * server. Between replies a local timer counts the remaining time down.
 */
#include "features/activity/ActTaskList.h"

#include "base/Durations.h"
#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/ViewManager.h"
#include "data/IncomeManager.h"
#include "data/player/Player.h"
#include "features/activity/ActivityView.h"
#include "features/activity/EventCells.h"
#include "features/activity/TaskPrizeItem.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/FilterManager.h"
#include "ui/boxes/GetView.h"
#include "ui/layout/Parts.h"
#include "ui/layout/ResourceManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Progress.h"

namespace vaq {
namespace {
constexpr int kChainRecord = 10;

// Its progress is a rank and is shown without a needed count.
constexpr int kRankTask = 8;
constexpr int kHandInTask = 9;
// States of a task: done means its reward waits to be taken, and a value other than these two
// counts as unfinished.
constexpr int kDone = 1;
constexpr int kRewarded = 2;

// Results of the actions.
constexpr int kSucceeded = 1;
// The meaning depends on the action: taking a reward and fast completion open the quick purchase,
// a stage prize is not reached yet, and a hand-in has too few items.
constexpr int kLacking = 2;
constexpr int kNotNow = 3;
// Handled for hand-ins alone; the other actions treat it as a failure.
constexpr int kAlreadyDone = 4;

constexpr Point kRewardRow{75, 230};
constexpr double kRewardPitch = 160;
constexpr size_t kRewardsShown = 3;
constexpr double kRewardScale = 0.75;
constexpr Point kIconPlace{10, 10};
constexpr int kEmptySide = 2;
constexpr double kHandInIconScale = 0.55; // of an icon in its 80-unit cell

// The texts are picked by position through TaskChainKind::Text, so both tables must keep the order
// of that enum. The flag true marks these as language keys.
const TaskChainKind kFirst{&Service::task_getInfo, true,
    {"functions.activity.ActkList_20", "functions.activity.ActkList_19", "functions.activity.ActkList_17",
        "functions.activity.ActkList_18", "functions.activity.ActkList_16", "functions.activity.ActkList_3",
        "functions.activity.ActkList_2", "functions.activity.ActkList_1", "functions.activity.ActkList_15",
        "functions.activity.ActkList_14", "functions.activity.ActkList_13", "functions.activity.ActkList_12",
        "functions.activity.ActkList_11", "functions.activity.ActkList_10", "functions.activity.ActkList_9",
        "functions.activity.ActkList_8", "functions.activity.ActkList_7", "functions.activity.ActkList_6",
        "functions.activity.ActkList_5", "functions.activity.ActkList_4"}};

// Holds the texts themselves, hence false: text() returns them as they are, without a language
// lookup.
const TaskChainKind kSecond{&Service::task_getInfo1, false,
    {"当前排名", "没有奖励可领取", "您是否确定花费", "元宝立即完成此任务？", "任务物品数量不足！", "活动已结束",
        "完成任务", "已完成", "没有该任务或任务已完成，请刷新后重试", "未知错误", "任务未完成", "未满足领取奖励条件",
        "未知错误", "没有该任务或任务已完成，请刷新后重试", "未知错误", "上交成功", "任务物品不足", "任务无法完成",
        "任务已完成", "未知错误"}};

const ActivityPage<ActTaskList> kPage(ActivityView::ACTIVITY_TASKLIST, "child_15");
const ActivityPage<ActTaskList1> kPage1(ActivityView::ACTIVITY_TASKLIST1, "child_15_1");

Ref<ToggleTextButton> whiteButton(const Ref<UI>& group, std::string_view label, std::string_view image)
{
    const auto button = makeTextButton(group, label, image);
    button->textField->setColor(0xFFFFFF);
    return button;
}
} // namespace

// Gives outside code the first kind, whose constant is local to this source file.
const TaskChainKind& ActTaskList::kindOfFirst()
{
    return kFirst;
}

ActTaskList::ActTaskList(const Ref<UI>& view, const std::string& page, const TaskChainKind& kind)
    : ActivityBody(view, page)
    , kind_(kind)
{
    barArea_ = view->group("barArea");
    taskArea_ = view->group("taskArea");
    bottom_ = view->group("bottom");
    view->child("desc")->setVisible(false);

    bar_ = make<Progress>(barArea_->child("img_bar"));
    markerPattern_ = takeTemplate(barArea_, "marker");
    markers_ = barArea_->add<Sprite>();
    // The layer sits where the pattern stood, so the markers need just their distance along the
    // bar.
    markers_->setPosition(markerPattern_->x(), markerPattern_->y());
    rewards_ = taskArea_->add<Sprite>();
    rewards_->setPosition(kRewardRow.x, kRewardRow.y);

    // The layout's wording is saved before realShow and fillTask write over these fields. Reading
    // it later would add the suffix or prefix again at each refresh.
    countSuffix_ = barArea_->text("txt_count")->text();
    progressPrefix_ = taskArea_->text("txt_progress")->text();
    const auto handInArea = taskArea_->group("handIn");
    // Holds the "%s" for the number of items held; once the field is filled that placeholder is
    // gone from it, so the pattern is kept here.
    handInText_ = handInArea->text("txt_handIn")->text();
    handInIcon_ = handInArea->add<Image>(Texture::empty(kEmptySide, kEmptySide));
    handInIcon_->setPosition(kIconPlace.x, kIconPlace.y);

    stageButton_ = whiteButton(barArea_, "txt_stage", "btn_stage");
    takeButton_ = whiteButton(bottom_, "txt_take", "btn_take");
    fastButton_ = whiteButton(bottom_->group("fast"), "txt_fast", "btn_fast");
    const auto rulesButton = whiteButton(bottom_, "txt_rules", "btn_rules");
    handInButton_ = whiteButton(handInArea, "txt_handInLabel", "btn_handIn");
    stageButton_->tapped.connect(this, &ActTaskList::claimStagePrize);
    takeButton_->tapped.connect(this, &ActTaskList::takeReward);
    fastButton_->tapped.connect(this, &ActTaskList::askFastComplete);
    handInButton_->tapped.connect(this, &ActTaskList::handIn);
    rulesButton->tapped.connect(this, &ActTaskList::toggleRules);
    // A tap on the open rules closes them, through the same toggle as the button.
    view->child("desc")->tapped.connect(this, &ActTaskList::toggleRules);

    timer_.ticked.connect(this, &ActTaskList::tick);
}

// Resolves a role for either chain, so the shared code need not know whether the table holds keys
// or finished texts.
std::string ActTaskList::text(TaskChainKind::Text role) const
{
    return kind_.isLanguageKey ? getLang(kind_.texts[role]) : kind_.texts[role];
}

void ActTaskList::show()
{
    (Service::Instance().*kind_.askInfo)(then([this](const std::string& reply) {
        const MsgTable records = Parser::parseMsg(reply);
        if (records.containsKey(kChainRecord))
            realShow(records.at(kChainRecord));
    }));
}

void ActTaskList::realShow(const Value& info)
{
    // Runs again after each successful action, so the old markers and reward cells have to go
    // first.
    markers_->removeChildren();
    rewards_->removeChildren();
    // With no time left the action buttons are switched off and the alert ends the method before
    // any task is filled in. The rules button is not among them and keeps working.
    const bool isRunning = info["time"].toInt64() > 0;
    for (const auto& button : {stageButton_, takeButton_, fastButton_, handInButton_})
        button->setEnabled(isRunning);
    if (!isRunning) {
        Global::viewManager->alert(text(TaskChainKind::kEnded));
        return;
    }
    remaining_ = info["time"].toNumber();
    showTime();

    // Anything but an array becomes an empty list, so the loop below does not run and nothing is
    // divided by a count of zero.
    entries_ = info["configs"].isArray() ? info["configs"] : Value::array();
    const Value& nowTask = info["nowTask"];
    const size_t count = entries_.items().size();
    const double barWidth = bar_->localBounds().width;
    for (size_t i = 0; i < count; ++i) {
        Value& entry = entries_.editItems()[i];
        entry.set("num", static_cast<int>(i + 1));
        if (!entry["progressShowIncome"].toText().empty()) {
            const auto marker = markers_->add<tasklist::PrizeItem>();
            marker->showUI(markerPattern_->clone());
            // Markers stand at the end of their task's section: on a bar 400 wide with 8 tasks,
            // index 3 gives 400 / 8 * 4 = 200.
            marker->setPosition(barWidth / static_cast<double>(count) * static_cast<double>(i + 1), 0);
            marker->show(entry);
        }
        if (nowTask.has("taskId") && entry["id"].toInt64() == nowTask["taskId"].toInt64())
            fillTask(entry, i, count, nowTask);
    }
    barArea_->text("txt_count")->setText(std::to_string(count) + countSuffix_);
    timer_.start();
}

// Shows the current task and keeps it in current_, from which the button handlers take the id,
// price and state.
void ActTaskList::fillTask(const Value& entry, size_t index, size_t count, const Value& nowTask)
{
    current_ = entry;
    const int state = entry["state"].toInt();
    // Of 10 tasks, the one at index 3 fills the bar to 3/10 while it is open or done, and to 4/10
    // once its reward is taken.
    bar_->setFraction(static_cast<double>(state == kRewarded ? index + 1 : index), static_cast<double>(count));
    fastPrice_ = entry["fastCompleteNeedCash"].toInt();
    bottom_->group("fast")->text("txt_fastPrice")->setText(std::to_string(fastPrice_));
    taskArea_->text("txt_name")->setText(entry["name"].toText());
    taskArea_->text("txt_content")->setText(entry["content"].toText());
    taskArea_->text("txt_comment")->setText(entry["comment"].toText());
    const int type = entry["type"].toInt();
    // A rank task shows the rank label and its progress; the others show the saved prefix and a
    // pair such as "3/10".
    taskArea_->text("txt_progress")
        ->setText(type == kRankTask
                ? text(TaskChainKind::kRankLabel) + " " + entry["progress"].toText()
                : progressPrefix_ + " " + entry["progress"].toText() + "/" + entry["needCount"].toText());

    const auto handInArea = taskArea_->group("handIn");
    const bool isHandIn = type == kHandInTask;
    handInArea->setVisible(isHandIn);
    taskArea_->child("txt_comment")->setVisible(!isHandIn);
    if (isHandIn) {
        const int held = nowTask["propNum"].toInt();
        // A negative number of items leaves the text as it is.
        if (held >= 0)
            handInArea->text("txt_handIn")->setText(replaceFirst(handInText_, "%s", std::to_string(held)));
        const Ref<Texture> icon =
            Global::resourceManager->getIconTexture(IncomeManager::getInfoById(entry["param"].toInt()).url);
        // An item without an icon gets the blank texture, so the icon of an earlier task does not
        // remain.
        handInIcon_->setTexture(icon ? icon : Texture::empty(kEmptySide, kEmptySide));
        // The new texture can differ in size from the last one, so the image is fitted to it
        // before it is scaled.
        handInIcon_->readjustSize();
        handInIcon_->setScale(kHandInIconScale);
        // Grey is only a look: the button still takes taps.
        hasEnoughItems_ = held >= entry["needCount"].toInt() && nowTask["state"].toInt() == 0;
        if (hasEnoughItems_)
            Global::filterManager->clearFilter(handInButton_);
        else
            Global::filterManager->makeGrey(handInButton_);
    }

    // An unfinished task offers fast completion. A done one shows the take button enabled, and a
    // rewarded one shows it disabled with the taken label.
    const bool isFast = state != kDone && state != kRewarded;
    bottom_->child("fast")->setVisible(isFast);
    takeButton_->setVisible(!isFast);
    takeButton_->setEnabled(state == kDone);
    if (!isFast)
        takeButton_->setText(text(state == kDone ? TaskChainKind::kTakeLabel : TaskChainKind::kTakenLabel));
    addRewardCells(rewards_, entry["showIncome"].toText(), {0, 0}, kRewardPitch, kRewardsShown, kRewardScale);
}

void ActTaskList::showTime()
{
    barArea_->text("txt_time")->setText(Parser::parseDayTime(remaining_));
}

void ActTaskList::tick()
{
    // Stops at zero, so a late tick cannot show a negative time; the next reply replaces the local
    // value.
    remaining_ = std::max(0.0, remaining_ - kSecondMs);
    showTime();
}

// Asks for the first stage prize in list order that is not yet received. Whether the stage has
// been reached is left to the server, whose refusal onStagePrize turns into a tip.
void ActTaskList::claimStagePrize()
{
    for (const Value& entry : entries_.items()) {
        if (!entry["progressShowIncome"].toText().empty() && entry["receivedProgressPrize"].toInt() == 0) {
            Service::Instance().task_receiveProgress(then(&ActTaskList::onStagePrize), entry["id"].toInt64());
            return;
        }
    }
    Global::viewManager->floatTip(text(TaskChainKind::kNoStagePrize));
}

void ActTaskList::takeReward()
{
    if (current_.has("id"))
        Service::Instance().task_receive(then(&ActTaskList::onTaken), current_["id"].toInt64());
}

void ActTaskList::askFastComplete()
{
    if (!current_.has("id"))
        return;
    const std::string question =
        text(TaskChainKind::kFastBefore) + current_["fastCompleteNeedCash"].toText() + text(TaskChainKind::kFastAfter);
    // The id is fixed when the question is asked, so a refresh while the alert is open cannot
    // switch the purchase to another task.
    Global::viewManager->alert(question, true, then([this, id = current_["id"].toInt64()] {
        Service::Instance().task_fastComplete(then(&ActTaskList::onFastCompleted), id);
    }));
}

void ActTaskList::handIn()
{
    if (!current_.has("id"))
        return;
    // Too few items stop the request here just while the task's state is 0. In another state it is
    // sent anyway, and the server's result picks the message.
    if (hasEnoughItems_ || current_["state"].toInt() != 0)
        Service::Instance().task_commitProp(then(&ActTaskList::onHandedIn), current_["id"].toInt64());
    else
        Global::viewManager->floatTip(text(TaskChainKind::kTooFewItems));
}

void ActTaskList::toggleRules()
{
    const auto desc = view->child("desc");
    desc->setVisible(!desc->visible());
}

// Returns the record's state and fills income, or returns -1 and leaves income alone if the chain
// record is missing. The callers do nothing on -1.
int ActTaskList::resultOf(const std::string& reply, std::string& income)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (!records.containsKey(kChainRecord))
        return -1;
    income = records.at(kChainRecord)["income"].toText();
    return records.at(kChainRecord)["state"].toInt();
}

namespace {
void showRewards(const std::string& income)
{
    Global::viewManager->addPopUp(Screen::GetView, RewardList{dropsOf(income)});
}
} // namespace

// On success the popup gets the income from the reply, and show() then loads the chain anew. A
// lacking result leads to the quick purchase without a refresh.
void ActTaskList::onTaken(const std::string& reply)
{
    std::string income;
    switch (resultOf(reply, income)) {
    case -1: return;
    case kSucceeded: showRewards(income); return show();
    case kLacking: return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
    case kNotNow: return Global::viewManager->floatTip(text(TaskChainKind::kReceiveGone));
    default: return Global::viewManager->floatTip(text(TaskChainKind::kReceiveFailed));
    }
}

void ActTaskList::onStagePrize(const std::string& reply)
{
    std::string income;
    switch (resultOf(reply, income)) {
    case -1: return;
    case kSucceeded: showRewards(income); return show();
    case kLacking: return Global::viewManager->floatTip(text(TaskChainKind::kStageUnfinished));
    case kNotNow: return Global::viewManager->floatTip(text(TaskChainKind::kStageRefused));
    default: return Global::viewManager->floatTip(text(TaskChainKind::kStageFailed));
    }
}

void ActTaskList::onFastCompleted(const std::string& reply)
{
    std::string income;
    switch (resultOf(reply, income)) {
    case -1: return;
    // The price was stored by fillTask, so it must come off before show() brings a new task with
    // its own price. The subtraction saturates and does not wrap around.
    case kSucceeded:
        // The server sends no balance with it: the price comes off here.
        Global::player->cash = satSub(int64_t{Global::player->cash}, fastPrice_);
        showRewards(income);
        return show();
    case kLacking: return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
    case kNotNow: return Global::viewManager->floatTip(text(TaskChainKind::kFastGone));
    default: return Global::viewManager->floatTip(text(TaskChainKind::kFastFailed));
    }
}

// A successful hand-in gives a tip and a refresh but no reward popup; the income that resultOf
// fills is not used here.
void ActTaskList::onHandedIn(const std::string& reply)
{
    std::string income;
    switch (resultOf(reply, income)) {
    case -1: return;
    case kSucceeded: Global::viewManager->floatTip(text(TaskChainKind::kHandedIn)); return show();
    case kLacking: return Global::viewManager->floatTip(text(TaskChainKind::kHandInLacking));
    case kNotNow: return Global::viewManager->floatTip(text(TaskChainKind::kHandInImpossible));
    case kAlreadyDone: return Global::viewManager->floatTip(text(TaskChainKind::kHandInDone));
    default: return Global::viewManager->floatTip(text(TaskChainKind::kHandInFailed));
    }
}

void ActTaskList::onClose()
{
    ActivityBody::onClose();
    // realShow starts the timer again once a reply with time left arrives.
    timer_.stop();
}

void ActTaskList::onResize(double, double height)
{
    // Spreads the extra height over the page: with 90 units more, the bottom moves by 90, the task
    // area by 60, the rules by 45 and the bar area by 30.
    const double d = height - Config::GameHeight;
    lengthen(view->group("child_2"), {"child_0"}, d);
    moveDown(view, {"bottom", "border_1", "border_2"}, d);
    moveDown(view, {"barArea"}, d / 3);
    moveDown(view, {"taskArea"}, d / 1.5);
    moveDown(view, {"desc"}, d / 2);
}

// The second chain differs in its info request and its texts; the calls for taking, stage prizes,
// fast completion and hand-ins are the same as the first chain's.
ActTaskList1::ActTaskList1(const Ref<UI>& view, const std::string& page)
    : ActTaskList(view, page, kSecond)
{
}

} // namespace vaq
