/*
 * Shows a level's progress bar and a preview of its items, and sends an offering when the button
 * is tapped. show and operate each send a request, and their replies meet in showRecord, which
 * redraws the bar, the text and the preview cells from one record. itemArr_ and icons_ run in
 * parallel: the cell at an index shows the item whose data lies at the same index, and a null
 * entry means an empty cell.
 */
#include "features/activity/ActGoddessView.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/ViewManager.h"
#include "data/IncomeManager.h"
#include "data/handover/IconData.h"
#include "data/manager/ManagerActivity.h"
#include "features/activity/ActivityView.h"
#include "features/activity/EventCells.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Progress.h"

namespace vaq {
namespace {
constexpr int kState = 2801;
constexpr int kCounted = 2802;
constexpr int kPrizePaid = 2803;
constexpr int kTooSoon = 2804;
constexpr int kAtTop = 2805;

constexpr double kPreviewPitch = 140;
constexpr double kLoaderDrop = 12;
constexpr double kBgScale = 2;

const ActivityPage<ActGoddessView> kPage(ActivityView::ACTIVITY_GODDESS, "child_11");
} // namespace

ActGoddessView::ActGoddessView(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page, "child_2", "child_0")
{
    bgLoader->setY(bgLoader->y() + kLoaderDrop);
    takeFlowerBtn_ = makeTextButton(view, "txt_offer", "btn_offer");
    takeFlowerBtn_->tapped.connect(this, &ActGoddessView::operate);
    expProgress_ = make<Progress>(view->child("img_exp"));
    expField_ = view->text("txt_exp");
    const auto props = view->group("propsArea");
    for (int i = 0; i < kPreviewCount; ++i) {
        const auto cell = props->add<GridStuffQuality>();
        cell->setX(i * kPreviewPitch);
        cell->clear();
        cell->setNumShow(false);
        // Connected once for each cell. The handler looks up icons_ by index at the time of the
        // tap, so showRecord can change the items without connecting anything again, and a tap on
        // an empty cell does nothing.
        cell->tapped.connect(this, [this, i] {
            if (icons_[i] && !icons_[i]->name.empty())
                Global::viewManager->addPopUp(Screen::IconDetail, icons_[i]);
        });
        itemArr_[i] = cell;
    }
}

void ActGoddessView::show()
{
    Service::Instance().activ_goddess_getInfo(then(&ActGoddessView::onInfo));
    setVisible(true);
    showBg();
}

void ActGoddessView::onInfo(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (records.containsKey(kState))
        showRecord(records.at(kState));
    else
        Global::viewManager->alert(getLang("functions.activity.ActGoddessView_3"));
}

void ActGoddessView::operate()
{
    Service::Instance().activ_goddess_operate(then(&ActGoddessView::onOperated));
}

// The two refusals are tested first and leave the page unchanged. A counted offering and one that
// paid a prize both bring a fresh record to draw. Only these two reach the tag refresh at the end;
// a reply with none of the known records stops before it.
void ActGoddessView::onOperated(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (records.containsKey(kTooSoon))
        return toastLang("functions.activity.ActGoddessView_2");
    if (records.containsKey(kAtTop))
        return toastLang("functions.activity.ActGoddessView_1");
    if (records.containsKey(kCounted)) {
        showRecord(records.at(kCounted));
        toastLang("functions.activity.ActGoddessView_0");
    } else if (records.containsKey(kPrizePaid)) {
        showRecord(records.at(kPrizePaid));
        Global::viewManager->addPopUp(Screen::GetView, RewardList{dropsOf(records.at(kPrizePaid)["reward"].toText())});
    } else {
        return;
    }
    ActivityView::instance()->refreshHeadTag();
}

void ActGoddessView::showRecord(const Value& record)
{
    const int exp = record["exp"].toInt();
    const int maxExp = record["maxExp"].toInt();
    // A level without a goal shows an empty bar.
    expProgress_->setFraction(exp, maxExp);
    // The test for a goal above zero keeps a level without one from reading as full: 120 of 100
    // gives "MAX", 40 of 100 gives "40", and 0 of 0 gives "0".
    expField_->setText(maxExp > 0 && exp >= maxExp ? "MAX" : std::to_string(exp));

    // A level that isn't in the table yields no row and so no ids, and the loop then just empties
    // the cells.
    const auto& row = ManagerActivity::goodessTable.at(record["level"].toInt());
    const auto ids = row ? split(row->showIcon, ",") : std::vector<std::string>();
    for (int i = 0; i < kPreviewCount; ++i) {
        itemArr_[i]->clear();
        itemArr_[i]->setNumShow(false);
        icons_[i] = nullptr;
        // Each id keeps its place in the list, so an id of zero or less leaves its own cell empty:
        // "11,0,13" fills the first and third cells. Ids beyond kPreviewCount are not shown.
        if (i >= static_cast<int>(ids.size()) || toInt(ids[i]) <= 0)
            continue;
        const ItemInfo item = IncomeManager::getInfoById(toInt(ids[i]));
        icons_[i] = iconDataOf(item);
        itemArr_[i]->showStuffQuality(item.url, item.name, "", item.quality);
        itemArr_[i]->setNumShow(false);
    }
}

void ActGoddessView::onResize(double, double)
{
    // The scale is fixed, so the new size is ignored and repeated calls change nothing.
    bgLoader->setScale(kBgScale, kBgScale);
}

} // namespace vaq
