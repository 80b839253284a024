/*
 * Shows achievements in two tabs whose rows and badge counts come from the server. A tab tap goes
 * to selectTab, which has refScrollContainer ask for that tab's list; onList then sets both badges
 * and hands the rows to rebuild. The rows are pooled objects held in rows_, so rebuild gives the
 * old ones back before it takes new ones. showUI has to run first, because it creates the tabs,
 * the scroller and the row template that the rest relies on.
 */
#include "features/achieve/AchieveView.h"

#include "core/ObjectPool.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "features/achieve/AchieveItem.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ToggleButton.h"

namespace vaq {
namespace {
constexpr double kListWidth = 610;
constexpr double kListHeight = 775;
constexpr double kBottomTop = 850;
constexpr double kBottomGap = 30;
constexpr double kRowGap = 8;
} // namespace

void AchieveView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    _instance = Weak<AchieveView>(this);
    template_ = takeTemplate(skin, "item");
    const auto mark = skin->child("list");
    // The layout's list node only marks the top left corner; the size comes from the constants, so
    // that onResize can work from the same base.
    list_ = addScroller(skin, {mark->x(), mark->y(), kListWidth, kListHeight});
    mark->removeFromParent();
    dailyTab_ = makeToggle(skin, "b_1", "b_1_on");
    dailyTab_->released.connect(this, [this] { selectTab(kDaily); });
    growthTab_ = makeToggle(skin, "b_2", "b_2_on");
    growthTab_->released.connect(this, [this] { selectTab(kGrowth); });
    // Over the tab buttons, which lie on top of the layout's other parts.
    for (const char* badge : {"badge_1", "badge_2"}) {
        skin->child(badge)->setTouchable(false);
        skin->addChild(skin->child(badge));
    }
}

void AchieveView::onResize(double, double)
{
    list_->setSize(kListWidth, kListHeight + extraHeight());
    skin->child("bottom")->setY(kBottomTop + extraHeight() + kBottomGap);
    lengthen(skin, {"bg"}, extraHeight());
}

void AchieveView::show(const ViewData&)
{
    // With no tab recorded, selectTab can't take the daily tab for the open one and return early,
    // so each opening loads the list again.
    current_.clear();
    selectTab(kDaily);
}

void AchieveView::selectTab(const std::string& tab)
{
    // Both toggles are set before the early return, so a tap on the open tab leaves it selected.
    dailyTab_->setSelected(tab == kDaily);
    growthTab_->setSelected(tab == kGrowth);
    if (tab == current_)
        return;
    current_ = tab;
    refScrollContainer();
}

void AchieveView::refScrollContainer()
{
    if (current_ == kDaily)
        Service::Instance().achievement_getAllDaily(then(&AchieveView::onList));
    else
        Service::Instance().achievement_getAll(then(&AchieveView::onList));
}

void AchieveView::onList(const std::string& reply)
{
    const Value answer = Parser::parse(reply);
    const std::pair<const char*, const char*> badges[] = {{"badge_1", "dailyCount"}, {"badge_2", "normalCount"}};
    for (const auto& [badge, field] : badges) {
        const std::string count = answer[field].toText();
        skin->group(badge)->text("txt_count")->setText(count);
        skin->child(badge)->setVisible(count != "0");
    }
    rebuild(answer["list"]);
}

void AchieveView::rebuild(const Value& rows)
{
    // Every row is taken off, also where two came of one type.
    for (const auto& row : rows_) {
        row->removeFromParent();
        row->clear();
        ObjectPool::SaveObject(row);
    }
    rows_.clear();
    list_->stopScrolling();
    list_->setScroll(0, 0);
    for (const Value& fields : rows.items()) {
        // An entry with id 0 gets no row. It leaves no gap either, since the position below counts
        // the rows made and not the entries read: at a template height of 100, the third row made
        // lies at 2 * (100 + 8) = 216.
        if (fields[AchieveItem::kId].toText() == "0")
            continue;
        const auto row = ObjectPool::GetObject<AchieveItem>();
        row->setY(static_cast<double>(rows_.size()) * (template_->height() + kRowGap));
        list_->addChild(row);
        row->show(fields);
        rows_.push_back(row);
    }
}

} // namespace vaq
