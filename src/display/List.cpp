#include "display/List.h"

#include <algorithm>

namespace vaq {

ListBase* ListRowBase::owner() const
{
    return dynamic_cast<ListBase*>(parent());
}

bool ListRowBase::isSelected() const
{
    return owner() && owner()->selectedIndex() == index_;
}

void ListRowBase::select()
{
    if (ListBase* list = owner())
        list->setSelectedIndex(index_);
}

ListBase::ListBase(double width, double height, const ListLayout& layout)
    : Scroller(width, height)
    , layout_(layout)
{
}

void ListBase::setSelectedIndex(int index)
{
    if (index < 0 || index >= count())
        index = -1;
    const int before = std::exchange(selected_, index);
    if (before == index)
        return;
    for (const int changed : {before, index}) {
        if (const auto row = rowAt(changed))
            row->showSelected(changed == index);
    }
    selectionChanged.emit();
}

void ListBase::setRowHeight(int index, double height)
{
    if (std::exchange(heights_.at(static_cast<size_t>(index)), height) != height)
        arrange();
}

void ListBase::refresh()
{
    for (const auto& [index, row] : std::map(rows_))
        fill(row);
}

void ListBase::reset(size_t count)
{
    while (!rows_.empty())
        retire(rows_.rbegin()->first);
    selected_ = -1;
    heights_.assign(count, layout_.height);
    arrange();
}

void ListBase::onResized()
{
    Scroller::onResized();
    arrange();
}

void ListBase::arrange()
{
    const double pitch = layout_.width + layout_.gap;
    const double room = box().width - layout_.paddingLeft - layout_.paddingRight + layout_.gap;
    const size_t columns = layout_.tiled && pitch > 0 ? static_cast<size_t>(std::max(room / pitch, 1.0)) : 1;

    places_.clear();
    contentHeight_ = 0;
    double top = layout_.paddingTop;
    for (size_t index = 0; index < heights_.size(); ++index) {
        const size_t column = index % columns;
        if (column == 0 && index > 0)
            top = contentHeight_ + layout_.gap;
        places_.push_back(
            {layout_.paddingLeft + static_cast<double>(column) * pitch, top, layout_.width, heights_[index]});
        contentHeight_ = std::max(contentHeight_, places_.back().bottom());
    }
    keepInRange();
    updateRows();
}

void ListBase::updateRows()
{
    const auto inView = [&](int index) {
        const Rect place = itemBounds(index);
        return place.bottom() > scrollY() && place.y < scrollY() + box().height;
    };
    for (const auto& [index, row] : std::map(rows_)) {
        if (inView(index))
            row->setPosition(itemBounds(index).x, itemBounds(index).y);
        else
            retire(index);
    }
    // Filling a row may change its height, and so come back here: nothing is remembered across it.
    for (int index = 0; index < count(); ++index) {
        if (rows_.contains(index) || !inView(index))
            continue;
        if (spare_.empty())
            spare_.push_back(makeRow());
        const Ref<ListRowBase> row = spare_.back();
        spare_.pop_back();
        row->index_ = index;
        row->setPosition(itemBounds(index).x, itemBounds(index).y);
        const auto entry = rows_.emplace(index, row).first;
        addChildAt(row, static_cast<int>(std::distance(rows_.begin(), entry)));
        fill(row);
    }
}

void ListBase::retire(int index)
{
    const auto entry = rows_.extract(index);
    if (!entry)
        return;
    entry.mapped()->index_ = -1;
    spare_.push_back(entry.mapped());
    removeChild(entry.mapped());
}

void ListBase::fill(const Ref<ListRowBase>& row)
{
    if (row->index_ < 0)
        return;
    fillRow(*row, row->index_);
    row->showSelected(row->isSelected());
}

} // namespace vaq
