/*
 * Runs two event pages with one body of code: a PairPageKind supplies the service methods and
 * record codes, and the rest is shared. The first show() builds the rows from the pair table; each
 * show() asks for the state, and the reply lights the rows and fills the points bar, button and
 * prize. A claim's reply carries the same state fields and goes through the same drawing, so no
 * second request is needed. Rows and reply flags are matched by position alone, so the build order
 * matters.
 */
#include "features/activity/SingleView.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/ViewManager.h"
#include "data/IncomeManager.h"
#include "data/handover/IconData.h"
#include "data/manager/ManagerActivity.h"
#include "data/manager/ManagerHero.h"
#include "data/template/ChampionTemplate.h"
#include "display/Scroller.h"
#include "features/activity/ActivityView.h"
#include "features/activity/EventCells.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Progress.h"

namespace vaq {
namespace {
constexpr Rect kList{121, 388, 640, 467};
constexpr int kCanClaim = 1;

// The three refusal codes pair by index with kRefusalTexts: 3203 shows its first entry, 3205 its
// last. Reordering one list without the other swaps the messages.
const PairPageKind kSingle{
    &Service::activ_single_getInfo, &Service::activ_single_getPrize, 3201, 3202, {3203, 3204, 3205}};
const PairPageKind kSeasonal{
    &Service::activ_christmas_getInfo, &Service::activ_christmas_getPrize, 3601, 3602, {3603, 3604, 3605}};
constexpr const char* kRefusalTexts[] = {"functions.activity.single.SingleView_4",
    "functions.activity.single.SingleView_3", "functions.activity.single.SingleView_2"};

const ActivityPage<SingleView> kPage(ActivityView::ACTIVITY_SINGLE, "single");
const ActivityPage<ChristmasView> kSeasonalPage(ActivityView::ACTIVITY_CHRISTMAS, "christmas");

std::string heroName(const std::string& id)
{
    // An id that the hero table doesn't know is shown as it stands, so the row still has a label.
    const auto hero = ManagerHero::getChampion_one(toInt(id));
    return hero ? hero->name : id;
}
} // namespace

CoupleControl::CoupleControl(const Ref<UI>& view, const SingleTempalate& pair)
    : view_(view)
{
    // The pair's heroes come as one comma-separated text; a missing first or second id leaves that
    // name blank.
    const auto ids = split(pair.heroId, ",");
    for (const char* name : {"child_12", "child_15"}) {
        const auto text = view->text(name);
        text->setHAlign(HAlign::Center);
        text->setShadow(0x000000);
    }
    view->text("child_12")->setText(ids.empty() ? "" : heroName(ids[0]));
    view->text("child_15")->setText(ids.size() < 2 ? "" : heroName(ids[1]));
    view->text("txt_count")->setText(std::to_string(pair.exp));
    // A new row starts unlit with both names grey, and stays so until a reply brings its flags.
    show(Value::array({0, 0, 0}));
}

void CoupleControl::show(const Value& flags)
{
    // The flags are independent: [1, 0, 0] colours the left name as held and keeps the row grey.
    // The third one is taken from the reply and not worked out from the other two.
    view_->text("child_12")->setColor(flags[0].toInt() != 0 ? kHeld : kMissing);
    view_->text("child_15")->setColor(flags[1].toInt() != 0 ? kHeld : kMissing);
    const bool isLit = flags[2].toInt() != 0;
    view_->child("light")->setVisible(isLit);
    view_->child("grey")->setVisible(!isLit);
}

void CoupleControl::showLine(bool visible)
{
    view_->child("line")->setVisible(visible);
}

const PairPageKind& SingleView::kindOfSingle()
{
    // The view stores this as a reference, so a kind has to outlive its page; both kinds here are
    // constants of static duration.
    return kSingle;
}

SingleView::SingleView(const Ref<UI>& view, const std::string& page, const PairPageKind& kind)
    : ActivityBody(view, page)
    , kind_(kind)
{
    rowPattern_ = takeTemplate(view, "couple");
    for (int type = 1; type <= 3; ++type) {
        titles_[type - 1] = view->group("item" + std::to_string(type));
        // The titles leave the layout but stay referenced in titles_, and buildList() puts back
        // those whose group occurs in the table.
        titles_[type - 1]->removeFromParent();
    }
    list_ = addScroller(view, kList);
    bar_ = make<Progress>(view->child("progress"));
    pointsText_ = view->text("child_7");
    pointsText_->setHAlign(HAlign::Center);
    claimButton_ = makeTextButton(view, "get_txt", "get_img");
    onTouchEnd(claimButton_, this, [this] { claim(); });
    const auto place = view->child("prizePlace");
    prizeCell_ = view->add<GridStuffQualityWithObj>();
    prizeCell_->setPosition(place->x(), place->y());
    onTouchEnd(prizeCell_, this, [this] {
        // The cell holds no object until a reply fills it, and a tap before that is ignored.
        if (prizeCell_->obj().isObject())
            Global::viewManager->addPopUp(Screen::IconDetail, make<IconData>(prizeCell_->obj()));
    });
    countDown_.setText(view->group("child_6")->text("child_10"));
    view->group("child_6")->text("child_10")->setText("");
}

void SingleView::show()
{
    prizeCell_->clear();
    // std::exchange sets the flag and returns its old value, so the list is built on the first
    // call only. Building again would append a second set of rows and break the match with the
    // flags.
    if (!std::exchange(isListBuilt_, true))
        buildList();
    (Service::Instance().*kind_.askInfo)(then(&SingleView::onInfo));
}

void SingleView::claim()
{
    (Service::Instance().*kind_.claim)(then(&SingleView::onClaimed));
}

void SingleView::buildList()
{
    double y = 0;
    int type = 0;
    for (const Ref<SingleTempalate>& pair : ManagerActivity::singleTable) {
        // The table has to be grouped by type, as a title is placed where the type changes. Types
        // 1, 1, 2 give title 1, two rows, title 2, one row, with the line hidden under the second
        // and third rows.
        if (pair->type != type) {
            type = pair->type;
            if (!rows_.empty())
                rows_.back()->showLine(false);
            // Another type gets no title, but its rows are still added; the test also guards the
            // index into titles_.
            if (type >= 1 && type <= 3) {
                const auto title = titles_[type - 1];
                list_->addChild(title);
                title->setPosition(0, y);
                y += title->height();
            }
        }
        const auto row = addCopy(list_, rowPattern_, {0, y});
        rows_.push_back(make<CoupleControl>(row, *pair));
        y += row->height();
    }
    if (!rows_.empty())
        rows_.back()->showLine(false);
}

void SingleView::onInfo(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (!records.containsKey(kind_.info))
        return;
    const Value& record = records.at(kind_.info);
    showState(record);
    const Value& flags = record["cp"];
    // The flags carry no pair ids, so a list of another length can't be matched, and the rows keep
    // their present look.
    if (flags.isArray() && flags.size() == static_cast<int>(rows_.size())) {
        for (size_t k = 0; k < rows_.size(); ++k)
            rows_[k]->show(flags[static_cast<int>(k)]);
    }
}

void SingleView::onClaimed(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    for (size_t k = 0; k < kind_.refusals.size(); ++k) {
        if (records.containsKey(kind_.refusals[k]))
            toastLang(kRefusalTexts[k]);
    }
    // A refusal ends here with its toast; the points, button and prize stay as drawn.
    if (!records.containsKey(kind_.taken))
        return;
    const Value& record = records.at(kind_.taken);
    showState(record);
    Global::viewManager->addTopPopUp(Screen::GetView, RewardList{dropsOf(record["reward"].toText())});
    ActivityView::instance()->refreshHeadTag();
}

void SingleView::showState(const Value& record)
{
    countDown_.startCount(toInt64(record["time"].toNumber() / kSecondMs));
    const int exp = record["exp"].toInt();
    const int goal = record["count"].toInt();
    const int state = record["state"].toInt();
    pointsText_->setText(std::to_string(exp) + "/" + std::to_string(goal));
    // A goal of 0 shows an empty bar.
    bar_->setFraction(goal > 0 ? std::min(1.0, static_cast<double>(exp) / goal) : 0);
    claimButton_->setEnabled(state == kCanClaim);
    claimButton_->setText(getLang(
        state == kCanClaim ? "functions.activity.single.SingleView_1" : "functions.activity.single.SingleView_0"));
    // Hidden only in state 0 with the goal reached, such as 40 of 40. State 0 with 30 of 40 shows
    // it disabled, and state 1 shows it enabled.
    claimButton_->setVisible(!(state == 0 && exp >= goal));
    const ItemInfo prize = IncomeManager::getInfoById(toInt(record["showIcon"].toText()));
    prizeCell_->showObject(prize.toValue(), false);
}

void SingleView::onResize(double, double height)
{
    // The one difference from the design height goes to all three calls, so the list and child_0
    // grow as much as the countdown group moves down.
    const double d = height - Config::GameHeight;
    lengthen(view, {"child_0"}, d);
    lengthen(list_, d);
    moveDown(view, {"child_6"}, d);
}

ChristmasView::ChristmasView(const Ref<UI>& view, const std::string& page)
    : SingleView(view, page, kSeasonal)
{
}

} // namespace vaq
