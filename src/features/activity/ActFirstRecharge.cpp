/*
 * Lists the prizes of the first recharge and links to the recharge screen. Each call of show
 * requests the payment details, and onDetail rebuilds the prize grid from the reply, with a detail
 * popup behind each cell.
 */
#include "features/activity/ActFirstRecharge.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/ViewManager.h"
#include "data/handover/IconData.h"
#include "display/Scroller.h"
#include "features/activity/ActivityView.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

namespace vaq {
namespace {
constexpr int kFirstRecharge = 2203;
constexpr Rect kPrizeArea{220, 420, 560, 460};
constexpr int kColumns = 3;
constexpr Point kPitch{160, 180};

const ActivityPage<ActFirstRecharge> kPage(ActivityView::ACTIVITY_FIRST_RECHARGE, "child_4");
} // namespace

ActFirstRecharge::ActFirstRecharge(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page, "child_2", "child_0")
{
    prizes_ = addScroller(view, kPrizeArea);
    onClick(makeTextButton(view, "txt_recharge", "btn_recharge"), this,
        [] { Global::viewManager->addPopUp(Screen::Recharge); });
}

void ActFirstRecharge::show()
{
    Service::Instance().pay_detail(then(&ActFirstRecharge::onDetail));
    showBg();
}

void ActFirstRecharge::onDetail(const std::string& reply)
{
    // The page can be shown many times with the same scroller, so the cells of the last reply go
    // before new ones are added.
    prizes_->removeChildren();
    const Value records = Parser::parse(reply);
    for (const Value& record : records.items()) {
        // The reply can hold other kinds of records, which are passed over, as is a first-recharge
        // record whose prizes were already collected.
        if (record["msg"].toInt() != kFirstRecharge || record["gotyet"].toInt() == 1)
            continue;
        // Counts the cells made and not the prizes read, so a skipped prize leaves no hole in the
        // grid.
        int made = 0;
        for (const Value& prize : record["prizeshow"].items()) {
            // The name is lower-cased first, so "VIP" and "Vip" match as well.
            if (Global::isAppStore && contains(toLower(prize["prizeName"].toText()), "vip"))
                continue;
            const auto icon = make<IconData>(Value::object({{"name", prize["prizeName"]}, {"url", prize["prizeIcon"]},
                {"comment", prize["comment"]}, {"quality", prize["quality"]}}));
            const auto cell = prizes_->add<GridStuffQuality>();
            cell->showStuffQuality(icon->url, icon->name, "", icon->quality);
            cell->setNumShow(false);
            cell->setPosition(gridCell(made, kColumns, kPitch));
            // The handler holds its own reference to the icon data, which keeps it alive for the
            // popup after this loop has ended.
            onClick(cell, this, [icon] { Global::viewManager->addPopUp(Screen::IconDetail, icon); });
            ++made;
        }
    }
}

void ActFirstRecharge::onResize(double width, double height)
{
    ActivityBody::onResize(width, height);
    const double d = height - Config::GameHeight;
    lengthen(bgImage, d);
    // The middle parts take half of the extra height and the foot takes all of it: 100 units more
    // move the prizes by 50 and the button by 100.
    moveDown(prizes_, d / 2);
    moveDown(view, {"content", "prizeShade"}, d / 2);
    moveDown(view, {"footShade", "btn_recharge", "txt_foot_1", "txt_foot_2"}, d);
}

} // namespace vaq
