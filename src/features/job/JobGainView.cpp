/*
 * Lays the items of a reward out as a grid of cells in a pop-up, whose button closes it and leads
 * back to the job screen. Each show first moves the old cells to a pool, then draws from that pool
 * before making new ones.
 */
#include "features/job/JobGainView.h"

#include "core/Lang.h"
#include "data/Income.h"
#include "data/IncomeManager.h"
#include "ui/cells/CornerManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kGridArea{56, 96, 420, 340};
constexpr double kCellGap = 140;
} // namespace

void JobGainView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    grid_ = addScroller(skin, kGridArea);
    makeTextButton(skin, "txt_ok", "btn_ok")->released.connect(this, [this] {
        removePopUp();
        Global::viewManager->show(Screen::JobView);
    });
}

void JobGainView::show(const ViewData& data)
{
    // Runs before the reward is checked, so a refused call leaves an empty grid and not the
    // previous reward.
    for (const Ref<GridStuff>& cell : cells_) {
        cell->removeFromParent();
        pool_.push_back(cell);
    }
    cells_.clear();
    const auto income = data.record<Income>();
    if (!income)
        return (void)Global::viewManager->alert(getLang("functions.job.JobGainView_0"));
    const auto add = [this] {
        Ref<GridStuff> cell = pool_.empty() ? make<GridStuff>() : pool_.back();
        if (!pool_.empty())
            pool_.pop_back();
        // A pooled cell still holds what it showed last, so it is wiped before reuse.
        cell->clear();
        cell->setNumShow(true);
        // Read before the cell is appended, so the first cell gets place 0.
        const int index = static_cast<int>(cells_.size());
        cell->setPosition(gridCell(index, kColumns, {kCellGap, kCellGap}));
        grid_->addChild(cell);
        cells_.push_back(cell);
        return cell;
    };
    for (const Income::Item& item : income->obj) {
        const ItemInfo info = IncomeManager::getInfoById(item.id);
        add()->showStuff(info.url, info.name, CornerManager::num(item.num));
    }
    // Blank cells fill the grid up: two items get four of them, six or more get none.
    while (std::ssize(cells_) < kLeastCells)
        add()->setNumShow(false);
}

} // namespace vaq
