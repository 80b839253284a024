/*
 * Stacks rows in a scroller and keeps at most one of them open. A tap flips the row's own state
 * first and then reports it to the list, which closes the row that was current and lays out the
 * column again.
 */
#include "features/adventure/Accordion.h"

namespace vaq {

void AccordionRow::setLock(bool isLock)
{
    isLock_ = isLock;
    // Called even if nothing opens or closes, because setOpen also redraws the row and closes it
    // when it has just been locked.
    setOpen(isOpen_);
}

void AccordionRow::setOpen(bool isOpen)
{
    isOpen_ = isOpen && !isLock_;
    showState();
}

void AccordionRow::toggleOnTap(const Ref<Node>& part)
{
    part->tapped.connect(this, [this] {
        auto* list = dynamic_cast<Accordion*>(parent());
        if (isLock_ || !list)
            return;
        setOpen(!isOpen_);
        list->touchItem(this);
    });
}

Accordion::Accordion(const Rect& area, double closedHeight, double openHeight)
    : Scroller(area.width, area.height)
    , closedHeight_(closedHeight)
    , openHeight_(openHeight)
{
    setPosition(area.x, area.y);
}

void Accordion::touchItem(const Ref<AccordionRow>& row)
{
    if (current_ && current_ != row)
        current_->setOpen(false);
    current_ = row;
    layOut();
}

void Accordion::removeRows()
{
    // Dropped with the rows, or the next touchItem would still close a row that has left the list.
    current_ = nullptr;
    removeChildren();
}

void Accordion::addRow(const Ref<AccordionRow>& row)
{
    row->setLock(true);
    addChild(row);
    layOut();
}

void Accordion::unlockRows(std::vector<int> recordIds, const std::function<bool(int, int)>& fill)
{
    std::ranges::sort(recordIds);
    const int count = std::min(numChildren(), static_cast<int>(recordIds.size()));
    std::optional<int> wanted;
    for (int i = 0; i < count; ++i) {
        childAt(i).as<AccordionRow>()->setLock(false);
        if (fill(i, recordIds[i]))
            wanted = i;
    }
    // Ids 7, 3, 5 on four rows fill rows 0 to 2 as 3, 5, 7; without a match row 2 opens, and row 3
    // stays locked.
    if (count > 0)
        openRow(wanted.value_or(count - 1));
}

void Accordion::openRow(int index)
{
    const auto row = childAt(index).as<AccordionRow>();
    row->setOpen(true);
    touchItem(row);
}

void Accordion::layOut()
{
    // With heights 150 and 620 and the second of three rows open, the rows start at 0, 150 and
    // 770, and the total is 920.
    height_ = 0;
    for (const Ref<Node>& row : children()) {
        row->setY(height_);
        height_ += row.as<AccordionRow>()->isOpen() ? openHeight_ : closedHeight_;
    }
    keepInRange();
}

} // namespace vaq
