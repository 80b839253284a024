/*
 * Fills the element and hero rows of the team bonus screen and keeps unused hero rows in spareRows
 * for reuse. A hero row cycles through getTeamAddItem(), show() and clear(), and its skin is
 * cloned just once, when it is made. kScores ties the reply's fields to the texts, so the
 * displayed parts and the sum in teamScoreOf() cover the same four scores.
 */
#include "features/propertyAdd/TeamRows.h"

#include "core/Lang.h"
#include "data/manager/ManagerHero.h"
#include "ui/cells/HeroItem.h"

#include <deque>

namespace vaq {
namespace {
constexpr const char* kElementNames[FiveItem::kElements] = {"functions.propertyAdd.FiveItem_4",
    "functions.propertyAdd.FiveItem_3", "functions.propertyAdd.FiveItem_2", "functions.propertyAdd.FiveItem_1",
    "functions.propertyAdd.FiveItem_0"};

// Each score's field in the reply, and its text in the row.
constexpr std::pair<const char*, const char*> kScores[] = {
    {"kiScore", "child_10"}, {"levelScore", "child_7"}, {"skillScore", "child_9"}, {"stairScore", "child_12"}};

std::deque<Ref<TeamAddItem>> spareRows;
} // namespace

int teamScoreOf(const Value& heroScores)
{
    // Added up in 64 bits, since four int scores together can exceed an int; the narrowing is left
    // to Value.
    int64_t sum = 0;
    for (const auto& [field, text] : kScores)
        sum += heroScores[field].toInt();
    return Value(sum).toInt();
}

void FiveItem::setFive(int element)
{
    // Elements count from 1 to kElements, while the name table starts at 0: element 1 shows f_1
    // and takes kElementNames[0].
    for (int each = 1; each <= kElements; ++each)
        skin->child("f_" + std::to_string(each))->setVisible(each == element);
    skin->text("child_2")->setText(getLang(kElementNames[element - 1]));
}

void FiveItem::setOpen(bool isOpen)
{
    skin->child("img_open")->setVisible(isOpen);
    skin->child("img_closed")->setVisible(!isOpen);
}

Ref<TeamAddItem> TeamAddItem::getTeamAddItem(const Ref<UI>& pattern)
{
    // The pattern is used only when the pool is empty, and it is cloned so that it can serve
    // again.
    if (spareRows.empty()) {
        spareRows.push_back(make<TeamAddItem>());
        spareRows.back()->showUI(pattern->clone());
    }
    auto row = spareRows.front();
    spareRows.pop_front();
    return row;
}

void TeamAddItem::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    setTouchable(false);
    icon_ = add<HeroItem>();
    icon_->setPosition(skin->child("cell")->position());
}

void TeamAddItem::show(const ViewData& heroScores)
{
    const Value& scores = heroScores.value();
    // A pooled row still holds the previous hero's texts, so each one is written anew.
    for (const auto& [field, text] : kScores)
        skin->text(text)->setText(std::to_string(scores[field].toInt()));
    skin->text("child_8")->setText(std::to_string(teamScoreOf(scores)));
    icon_->showData(ManagerHero::getHeroByID(scores["cid"].toInt()));
}

void TeamAddItem::clear()
{
    // The pool takes its reference before the parent lets go, otherwise the row could be destroyed
    // here. Call this once per row taken, or the pool would hand the same row out twice.
    spareRows.emplace_back(this);
    removeFromParent();
}

} // namespace vaq
