/*
 * Turns reward data into lists of cells and shows them in a pop-up with a scrolling strip, two
 * arrows and a confirm button. showUI finds the parts and remembers the layout's own texts; show
 * takes in a RewardList and has showDetail lay out the cells, which are pooled and used again.
 * Confirming runs the list's callback and then closes the pop-up, unless the callback has shown
 * another list in it.
 */
#include "ui/boxes/GetView.h"

#include "base/Faults.h"
#include "data/IncomeManager.h"
#include "display/Scroller.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kStrip{56, 154, 400, 180};
constexpr double kCellPitch = 135;
constexpr int kCellsInView = 3;

// One or two rewards stand in the middle of the strip.
constexpr double kOneRewardOffset = 143;
constexpr double kTwoRewardsOffset = 75;

// Added to the x of each cell: two rewards stand at 75 and 210, while three or more start at 0 and
// fill the strip from its left edge.
double rowOffset(int count)
{
    return count == 1 ? kOneRewardOffset : count == 2 ? kTwoRewardsOffset : 0;
}
} // namespace

Value dropsOf(const std::vector<ItemInfo>& items)
{
    Value drops = Value::array();
    for (const ItemInfo& item : items)
        drops.push(item.toValue());
    return drops;
}

Value dropsOf(std::string_view rewardText)
{
    return dropsOf(IncomeManager::getIncomeArray(rewardText));
}

void GetView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    btnLeft_ = skin->child("child_2");
    btnRight_ = skin->child("child_3");
    title_ = skin->text("txt_title");
    // The layout's title and, below, its button label are read before a showing can replace them;
    // showDetail falls back on them when it gets empty texts.
    defaultTitle_ = title_->text();
    btnConfirm_ = makeTextButton(skin, "child_6", "child_5");
    btnConfirm_->released.connect(this, &GetView::confirm);
    defaultLabel_ = btnConfirm_->text();
    container_ = skin->add<Scroller>(kStrip.width, kStrip.height, Axes::Horizontal);
    container_->setName("rewards");
    container_->setPosition(kStrip.x, kStrip.y);
    container_->scrollEnded.connect(this, &GetView::updateArrows);
}

void GetView::show(const ViewData& data)
{
    if (const auto* list = data.find<RewardList>()) {
        ++showings_;
        callback_ = list->callback;
        showDetail(list->drops, list->title, list->label);
    }
}

void GetView::showDetail(const Value& drops, const std::string& title, const std::string& label)
{
    const int count = static_cast<int>(drops.items().size());
    // Takes the cells off the strip, but gridPool_ still holds them for the next list.
    container_->removeChildren();
    for (int i = 0; i < count; ++i) {
        // The pool grows by one cell when the row outruns it: with two cells pooled and four
        // rewards, new ones are made at i = 2 and i = 3.
        if (i == std::ssize(gridPool_))
            gridPool_.push_back(make<GridStuffQualityWithObj>());
        gridPool_[i]->setX(i * kCellPitch + rowOffset(count));
        gridPool_[i]->showObject(drops[i], true);
        container_->addChild(gridPool_[i]);
    }
    container_->setScrollX(0);
    // The row starts at its left end, so there is nothing to go back to; the right arrow shows
    // from the fourth reward on. Later scrolling leaves both to updateArrows.
    btnLeft_->setVisible(false);
    btnRight_->setVisible(count > kCellsInView);
    title_->setText(title.empty() ? defaultTitle_ : title);
    btnConfirm_->setText(label.empty() ? defaultLabel_ : label);
}

void GetView::updateArrows()
{
    btnLeft_->setVisible(container_->scrollX() > 0);
    btnRight_->setVisible(container_->scrollX() < container_->maxScrollX());
}

void GetView::confirm()
{
    // If the count is 1 here and 2 after the callback, a new list has come in and the pop-up stays
    // open for it.
    const int answered = showings_;
    // The member is emptied before the callback runs. A second confirmation finds nothing to run,
    // and a callback stored by a showing from within is not wiped out afterwards.
    Faults::guard(name(), [this] { call(std::exchange(callback_, {})); });
    if (showings_ == answered) // the callback may have shown further rewards
        removePopUp();
}

} // namespace vaq
