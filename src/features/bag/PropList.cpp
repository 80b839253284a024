/*
 * Keeps the selected stack in step with the highlighted row, and tells listeners of each change.
 * Taps on tiles arrive as ItemTouchEvents and end in setSelectingItem, as do reloads and removals,
 * so the signal has a single source.
 */
#include "features/bag/PropList.h"

#include "data/manager/ManagerProp.h"
#include "features/bag/PropItem.h"
#include "ui/widgets/ItemTouchEvent.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr ListLayout kTiles{.width = bag::PropItemRender::kWidth,
    .height = bag::PropItemRender::kHeight,
    .gap = 10,
    .tiled = true,
    .paddingTop = 10,
    .paddingLeft = 10,
    .paddingRight = 50};
} // namespace

PropList::PropList(double width, double height)
    : List(width, height, kTiles, [] { return make<bag::PropItemRender>(); })
{
    ItemTouchEvent::listen(
        this, this, [this](ItemTouchEvent& event) { setSelectingItem(event.data.record<PropData>()); });
}

void PropList::show()
{
    setSelectingItem(nullptr);
    setItems(ManagerProp::playerProp.values());
    setNowPos(0);
}

void PropList::refresh()
{
    const double position = getNowPos();
    // Kept before show(), which clears the selection and scrolls to the top.
    const Ref<PropData> used = selecting_;
    show();
    setNowPos(position);
    // With num 3 on the kept record the prop is looked up again by id, which selects the record
    // now held; with num 1 the selection stays empty.
    if (used && used->num > 1)
        setSelectingItem(ManagerProp::playerProp.at(used->propId));
}

void PropList::showRemainder(int propId, const Ref<PropData>& remainder)
{
    if (remainder)
        List::refresh();
    else if (const int row = rowOf(propId); row >= 0)
        removeAt(row);
}

void PropList::setSelectingItem(const Ref<PropData>& stack)
{
    if (stack == selecting_)
        return;
    selecting_ = stack;
    // The row is searched in the current items, so new items must be set before a stack of theirs
    // is selected.
    setSelectedIndex(stack ? rowOf(stack->propId) : -1);
    selected.emit(stack);
}

void PropList::removeAt(int row)
{
    setSelectingItem(nullptr);
    auto stacks = items();
    stacks.erase(stacks.begin() + row);
    setItems(std::move(stacks));
}

int PropList::rowOf(int propId) const
{
    const auto found = std::ranges::find(items(), propId, [](const auto& stack) { return stack->propId; });
    return found == items().end() ? -1 : static_cast<int>(found - items().begin());
}

} // namespace vaq
