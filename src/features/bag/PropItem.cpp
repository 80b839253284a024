/*
 * Draws a stack as a picture with its count, and turns a tap on the tile into an ItemTouchEvent
 * that carries the stack.
 */
#include "features/bag/PropItem.h"

#include "data/IncomeManager.h"
#include "ui/cells/CornerManager.h"
#include "ui/widgets/ItemTouchEvent.h"

namespace vaq::bag {
namespace {
constexpr Point kCellPlace{13, 8};
} // namespace

void PropItem::show(const PropData& stack)
{
    clear();
    const ItemInfo info = IncomeManager::getInfoById(stack.propId);
    showStuff(info.url, info.name, CornerManager::num(stack.num));
    setNumShow(true);
}

PropItemRender::PropItemRender()
    : cell_(add<PropItem>())
{
    cell_->setPosition(kCellPlace);
    // Reads stack_ at the tap, so a tile that was given another stack by setData announces the one
    // it shows now.
    tapped.connect(this, [this] { ItemTouchEvent::announce(*this, *cell_, stack_); });
}

void PropItemRender::setData(const Ref<PropData>& stack)
{
    stack_ = stack;
    setName("prop_" + std::to_string(stack->propId));
    cell_->show(*stack);
}

} // namespace vaq::bag
