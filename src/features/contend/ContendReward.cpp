/*
 * Lists rewards from one table whose rows hold a separate set of fields for each tab. Choosing a
 * tab empties the scroller and fills it with the rows that isListed accepts, and a tap on a row's
 * cell opens a pop-up of its reward. Row items are kept in rows_ and reused across tabs, so
 * showRow must set everything that differs between rows.
 */
#include "features/contend/ContendReward.h"

#include "data/IncomeManager.h"
#include "data/manager/ManagerContend.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/GridStuff.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kTabs = 3;
constexpr Rect kList{20, 150, 520, 500};

// The table fields that one tab reads. Entries of kColumns stand in tab order, so tab 1 reads
// cashName and cashReward.
struct Columns {
    const char* name;
    const char* comment;
    const char* picture;
    const char* reward;
};
constexpr Columns kColumns[kTabs] = {
    {"rewardName", "rewardComment", "rewardShow", "reward"},
    {"cashName", "cashComment", "cashShow", "cashReward"},
    {"copperName", "copperComment", "copperShow", "copperReward"},
};
} // namespace

ContendRewardItem::ContendRewardItem(const Ref<UI>& pattern)
    : view_(addCopy(this, pattern))
{
    const Ref<Node> place = view_->child("cell");
    cell_ = view_->add<GridStuff>();
    cell_->setPosition(place->position());
    // reward_ is read at the tap, so a reused item opens the reward that showRow gave it last.
    cell_->tapped.connect(
        this, [this] { Global::viewManager->addPopUp(Screen::ShowGetView, RewardList{dropsOf(reward_)}); });
}

void ContendRewardItem::showRow(const Value& row, int tab)
{
    const Columns& columns = kColumns[tab];
    view_->text("txt_name")->setText(row[columns.name].toText());
    view_->text("txt_comment")->setText(row[columns.comment].toText());
    cell_->showGrid(row[columns.picture].toText(), "");
    cell_->setNumShow(false);
    reward_ = row[columns.reward].toText();
}

bool ContendReward::isListed(const Value& row, int tab)
{
    // The first tab lists each row of the table, even one without a reward text.
    if (tab == 0)
        return true;
    const Value& reward = row[kColumns[tab].reward];
    // An empty reward or the number 0 keeps a row out. The fallback of 1 keeps in a text that is
    // not a number.
    return !(reward.toText().empty() || reward.numberOr(1) == 0);
}

void ContendReward::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    pattern_ = takeTemplate(skin, "row");
    list_ = addScroller(skin, kList);
    list_->setName("rewards");
    for (int tab = 0; tab < kTabs; ++tab) {
        const auto button = makeToggle(skin, "tab_" + std::to_string(tab), "tab_" + std::to_string(tab) + "_on");
        button->released.connect(this, [this, tab] { selectTab(tab); });
        tabs_.push_back(button);
    }
    onTouchEnd(skin->child("btn_close"), this, [this] { removePopUp(); });
    // Comes last, since it needs the pattern, the list and the three tabs.
    selectTab(0);
}

void ContendReward::selectTab(int tab)
{
    tab_ = tab;
    for (int index = 0; index < kTabs; ++index)
        tabs_[index]->setSelected(index == tab);
    // The items leave the scroller but live on, as rows_ still holds them.
    list_->removeChildren();
    size_t shown = 0;
    for (const auto& [sortId, row] : ManagerContend::RewardTable) {
        if (!isListed(row, tab))
            continue;
        // An item is made only when the kept ones are used up: after a tab with 4 rows, one with 6
        // makes 2 more.
        if (shown == rows_.size())
            rows_.push_back(make<ContendRewardItem>(pattern_));
        rows_[shown]->showRow(row, tab);
        // The place follows the count of shown rows, not the table's, so skipped rows leave no
        // gap: 0, 160, 320.
        rows_[shown]->setPosition(0, static_cast<double>(shown) * kRowStep);
        list_->addChild(rows_[shown]);
        ++shown;
    }
    // The last tab may have been scrolled further down than this one reaches.
    list_->setScrollY(0);
}

} // namespace vaq
