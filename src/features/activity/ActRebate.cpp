/*
 * Runs both rebate pages with one class, fed by a RebateKind that supplies the message codes,
 * field names, texts, service methods and tier table. The constructor builds the rows from the
 * tiers. show() asks the server, and onInfo turns the reply into a countdown or an end text and
 * then sets the rows' buttons. A claim in a row goes to the server and ends in the page's show(),
 * so button states come from the server's record and are not changed locally.
 */
#include "features/activity/ActRebate.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "data/manager/ManagerActivity.h"
#include "display/Scroller.h"
#include "features/activity/ActivityView.h"
#include "features/activity/EventCells.h"
#include "ui/boxes/GetView.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

namespace vaq {
namespace {
constexpr Rect kList{135, 436, 610, 510};
constexpr double kRowPitch = 172;
constexpr Point kFirstPrize{18, 48};
constexpr double kPrizePitch = 150;
constexpr double kPrizeScale = 0.76;
constexpr size_t kPrizesShown = 3;

// The member pointer picks the threshold field, so two unrelated template classes yield the same
// Tier list.
template <class Template>
std::vector<RebateKind::Tier> tiersOf(const std::vector<Ref<Template>>& rows, int Template::*threshold)
{
    std::vector<RebateKind::Tier> tiers;
    for (const auto& row : rows)
        tiers.push_back({static_cast<int>(row->id), (*row).*threshold, row->income});
    return tiers;
}

// Pages and rows keep references to this record, so it must outlive them; static storage sees to
// that. The tiers lambda captures nothing and so converts to the plain function pointer, and the
// table is read when a page is built, not at program start.
const RebateKind kSpending{.noRecord = "2601",
    .running = "2602",
    .over = "2603",
    .totalField = "cashCost",
    .levelField = "costLevel",
    .flagsField = "rebateLevel",
    .rowKeys = "functions.activity.e.hRebateItem_",
    .noRecordText = "functions.activity.ActhRebate_3",
    .noTimeText = "functions.activity.ActhRebate_1",
    .endedText = "functions.activity.ActhRebate_0",
    .claimed = 2604,
    .askInfo = &Service::rebate_getInfo,
    .claim = &Service::rebate_getPrize,
    .tiers = [] { return tiersOf(ManagerActivity::getRebateTemplates(), &ActivityRebateTemplate::minConsume); }};

const RebateKind kRecharge{.noRecord = "3101",
    .running = "3102",
    .over = "3103",
    .totalField = "recharge",
    .levelField = "rechargeLevel",
    .flagsField = "rewardLevel",
    .rowKeys = "functions.activity.e.RechargeRebateItem_",
    .noRecordText = "functions.activity.ActRechargeRebate_3",
    .noTimeText = "functions.activity.ActRechargeRebate_1",
    .endedText = "functions.activity.ActRechargeRebate_0",
    .claimed = 3104,
    .askInfo = &Service::activ_recharge_getInfo,
    .claim = &Service::activ_recharge_getPrize,
    .tiers = [] {
        return tiersOf(ManagerActivity::getRechargeRebateTemplates(), &RchargeRebateTemplate::minRecharge);
    }};

const ActivityPage<ActCashRebate> kCashPage(ActivityView::ACTIVITY_CASH_COST, "child_9");
const ActivityPage<ActRechargeRebate> kRechargePage(ActivityView::ACTIVITY_RECHARGE_REBATE, "child_13");

// Number 3 with the spending keys gives "functions.activity.e.hRebateItem_3". A new row text needs
// its number under both key prefixes.
std::string rowText(const RebateKind& kind, int number)
{
    return getLang(std::string(kind.rowKeys) + std::to_string(number));
}
} // namespace

RebateItem::RebateItem(const Ref<UI>& pattern, const RebateKind& kind, ActRebate& page)
    : kind_(kind)
    , page_(page)
    , view_(addCopy(Ref<Sprite>(this), pattern))
{
    bright_ = makeTextButton(view_, "txt_get_bright", "btn_get_bright");
    dark_ = makeTextButton(view_, "txt_get_dark", "btn_get_dark");
    gotten_ = makeTextButton(view_, "txt_gotten", "btn_gotten");
    prizes_ = view_->add<Sprite>();
    bright_->tapped.connect(this, &RebateItem::claim);
    dark_->tapped.connect(this, [this] { Global::viewManager->floatTip(rowText(kind_, 3)); });
    gotten_->tapped.connect(this, [this] { Global::viewManager->floatTip(rowText(kind_, 2)); });
    // Until a reply arrives a row shows the bright button alone.
    dark_->setVisible(false);
    gotten_->setVisible(false);
}

void RebateItem::setTemplate(const RebateKind::Tier& tier)
{
    tier_ = tier;
    // Clears the cells first, so that a second call replaces the prizes and does not stack them.
    prizes_->removeChildren();
    addRewardCells(prizes_, tier.income, kFirstPrize, kPrizePitch, kPrizesShown, kPrizeScale);
    view_->text("txt_price")->setText(std::to_string(tier.threshold) + rowText(kind_, 1));
}

void RebateItem::compareLevel(int level)
{
    // The level is compared with the tier's id, not with its threshold in gold: level 2 opens the
    // tiers with ids 1 and 2. A row without a tier stays dark.
    setEnable(tier_ && level >= tier_->id);
}

// Chooses between bright and dark. It must run before setObtain, because enabling hides the
// claimed button again.
void RebateItem::setEnable(bool enable)
{
    enable_ = enable;
    bright_->setVisible(enable);
    dark_->setVisible(!enable);
    if (enable)
        gotten_->setVisible(false);
}

// Passing false just hides the claimed button and leaves bright or dark as compareLevel set them;
// passing true overrides both.
void RebateItem::setObtain(bool obtain)
{
    obtain_ = obtain;
    gotten_->setVisible(obtain);
    if (obtain) {
        bright_->setVisible(false);
        dark_->setVisible(false);
    }
}

void RebateItem::claim()
{
    if (!tier_)
        return Global::viewManager->floatTip(rowText(kind_, 6));
    // The tier is copied into the callback, so the prizes shown are those of the tier that was
    // claimed, even if the row is given another one meanwhile.
    const auto onClaimed = [this, tier = *tier_](const std::string& reply) {
        // Only a claim that paid shows the prizes; a refusal has had its message from the reply's listeners.
        if (Parser::parseMsg(reply).containsKey(kind_.claimed))
            Global::viewManager->dropAlertEx(rowText(kind_, 4), dropsOf(tier.income), {}, rowText(kind_, 5));
        // Runs after a refusal too, which brings the rows back in line with the server.
        page_.show();
        ActivityView::instance()->refreshHeadTag();
    };
    (Service::Instance().*kind_.claim)(then(onClaimed), tier_->id);
}

ActRebate::ActRebate(const Ref<UI>& view, const std::string& page, const RebateKind& kind)
    : ActivityBody(view, page, "child_2", "child_0")
    , kind_(kind)
{
    countDown_.setText(view->group("foot")->group("timeStrip")->text("txt_time"));
    list_ = addScroller(view, kList);
    const auto pattern = takeTemplate(view, "item");
    for (const RebateKind::Tier& tier : kind.tiers()) {
        const auto row = list_->add<RebateItem>(pattern, kind, *this);
        // The size is read before the row is added: the first row lies at 0, the second at 172,
        // the third at 344.
        row->setY(static_cast<double>(rows_.size()) * kRowPitch);
        row->setTemplate(tier);
        rows_.push_back(row);
    }
    // The foot lies over the list's lower edge.
    view->addChild(view->child("foot"));
    onClick(makeTextButton(view, "txt_recharge", "btn_recharge"), this,
        [] { Global::viewManager->addPopUp(Screen::Recharge); });
    enterRunning();
}

void ActRebate::show()
{
    (Service::Instance().*kind_.askInfo)(then(&ActRebate::onInfo));
    showBg();
}

void ActRebate::onInfo(const std::string& reply)
{
    const Value answer = Parser::parse(reply);
    if (!answer.has("msg"))
        return;
    // Dropped first, so that a code other than running or over leaves the record missing and the
    // method stops below, with the rows untouched.
    record_ = Value();
    const std::string code = answer["msg"].toText();
    if (code == kind_.noRecord)
        enterEnded(kind_.noRecordText);
    else if (code == kind_.running || code == kind_.over)
        record_ = answer;
    if (record_.isMissing())
        return;

    view->text("txt_total")->setText(formatNumber(record_[kind_.totalField].toNumber()));
    // A missing time counts as -1 and takes the same branch as zero: the end text without a
    // countdown.
    const double leftTime = record_.has("leftTime") ? record_["leftTime"].toNumber() : -1;
    if (leftTime > 0) {
        enterRunning();
        // The reply's time is in milliseconds and the countdown takes seconds. When it runs out,
        // the foot changes to the ended text without another request.
        countDown_.startCount(toInt64(leftTime / kSecondMs), [this] { enterEnded(kind_.endedText); });
    } else {
        enterEnded(kind_.noTimeText);
    }
    // With level 2 and flags "1,0", tier id 1 shows as claimed, id 2 gets the bright button and id
    // 3 the dark one. Flags go by row position, so they must follow the order of the tier table; a
    // row past the end of the flags counts as unclaimed.
    const int level = record_[kind_.levelField].toInt();
    const auto flags = split(record_[kind_.flagsField].toText(), ",");
    for (size_t k = 0; k < rows_.size(); ++k) {
        rows_[k]->compareLevel(level);
        rows_[k]->setObtain(k < flags.size() && toInt(flags[k]) == 1);
    }
}

void ActRebate::enterRunning()
{
    const auto foot = view->group("foot");
    foot->child("timeStrip")->setVisible(true);
    foot->child("txt_end")->setVisible(false);
}

void ActRebate::enterEnded(std::string_view textKey)
{
    const auto foot = view->group("foot");
    foot->child("timeStrip")->setVisible(false);
    const auto endText = foot->text("txt_end");
    endText->setText(getLang(std::string(textKey)));
    endText->setVisible(true);
}

// Reads the state off the end text, which enterRunning and enterEnded switch, so there is no
// separate flag to keep in step.
bool ActRebate::isEnded() const
{
    return view->group("foot")->child("txt_end")->visible();
}

void ActRebate::onClose()
{
    ActivityBody::onClose();
    // Keeps the countdown from running on behind a closed page; the next reply with time left
    // starts it afresh.
    countDown_.stopCount();
}

void ActRebate::onResize(double width, double height)
{
    ActivityBody::onResize(width, height);
    const double d = height - Config::GameHeight;
    lengthen(bgImage, d);
    // The list grows by the same amount as the foot moves down, which keeps the foot over its
    // lower edge.
    lengthen(list_, d);
    moveDown(view, {"foot"}, d);
}

ActCashRebate::ActCashRebate(const Ref<UI>& view, const std::string& page)
    : ActRebate(view, page, kSpending)
{
    instance = this;
}

ActRechargeRebate::ActRechargeRebate(const Ref<UI>& view, const std::string& page)
    : ActRebate(view, page, kRecharge)
{
    instance = this;
}

} // namespace vaq
