/*
 * Shows a run of items using rows only for those in view, which move between rows_ and spare_ as
 * the view scrolls. Heights are kept per item, while pitches_ holds, for each band of columns_
 * items, the tallest height plus the gap; positions come from the pitches, so the two must be
 * changed together. updateRows repeats placeRows until a pass finds no new height, and takeMeasure
 * shifts the scroll position meanwhile to hold the view still.
 */
#include "display/List.h"

#include <algorithm>

namespace vaq {

// Null while the row has no list as its parent, in which case select does nothing and isSelected
// is false.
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
    , columns_(columnsFitting())
{
}

// An index out of range clears the selection. The new value is stored and the two affected rows
// are updated before the signal goes out, so listeners see the finished state.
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
    if (std::exchange(heights_.at(static_cast<size_t>(index)), height) == height)
        return;
    // The item may not be the tallest of its band, so the pitch is worked out again from all of
    // them. The scroll range follows from the pitches and has to be corrected before rows are
    // placed.
    const size_t band = static_cast<size_t>(index) / columns_;
    pitches_.set(band, pitchOf(band));
    keepInRange();
    updateRows();
}

Rect ListBase::itemBounds(int index) const
{
    const auto at = static_cast<size_t>(index);
    const double height = heights_.at(at);
    // With 3 columns, item 7 is in column 1 of band 2: one tile pitch from the left padding, and
    // below the pitches of bands 0 and 1.
    const double left = layout_.paddingLeft + static_cast<double>(at % columns_) * (layout_.width + layout_.gap);
    return {left, layout_.paddingTop + pitches_.sumOf(at / columns_), layout_.width, height};
}

void ListBase::scrollToEnd()
{
    stopScrolling();
    // While this is set, takeMeasure goes to the new end whenever a row's height changes. It is
    // cleared afterwards so that later measuring doesn't drag the view down.
    followsEnd_ = true;
    followContent({0, maxScrollY() - scrollY()});
    onScrolled();
    followsEnd_ = false;
}

void ListBase::refresh()
{
    // A copy, because filling a row may change rows_. A row retired meanwhile has index -1, which
    // fill and takeMeasure skip.
    const auto rows = rows_;
    for (const auto& [index, row] : rows)
        fill(row);
    if (!layout_.measured || rows.empty())
        return;
    bool changed = false;
    for (const auto& [index, row] : rows)
        changed = takeMeasure(*row, rows.begin()->first) || changed;
    if (changed)
        updateRows();
}

void ListBase::reset(size_t count)
{
    while (!rows_.empty())
        retire(rows_.rbegin()->first);
    // Cleared directly, so selectionChanged is not emitted here.
    selected_ = -1;
    heights_.assign(count, layout_.height);
    arrange();
}

void ListBase::extend(size_t count, bool toEnd)
{
    const size_t bands = pitches_.size();
    heights_.resize(heights_.size() + count, layout_.height);
    // The last line of tiles may have had room for some of them.
    addPitchesFrom(bands > 0 ? bands - 1 : 0);
    if (toEnd)
        return scrollToEnd();
    keepInRange();
    updateRows();
}

void ListBase::onResized()
{
    Scroller::onResized();
    // The lines of items change with the width alone.
    if (columnsFitting() != columns_)
        arrange();
    else
        updateRows();
}

Point ListBase::contentSize() const
{
    // Each pitch includes a gap, and the last one has nothing after it. Three pitches of 25 with a
    // gap of 5 and a top padding of 10 make 80.
    return {0, pitches_.size() > 0 ? layout_.paddingTop + pitches_.total() - layout_.gap : 0};
}

size_t ListBase::columnsFitting() const
{
    const double pitch = layout_.width + layout_.gap;
    // The last tile needs no gap after it, so one is added to the room. Without padding, 320 fits
    // three tiles of 100 with gaps of 10: 330 / 110 = 3. The result is at least 1, as other
    // methods divide by it.
    const double room = box().width - layout_.paddingLeft - layout_.paddingRight + layout_.gap;
    return layout_.tiled && pitch > 0 ? static_cast<size_t>(std::max(room / pitch, 1.0)) : 1;
}

void ListBase::arrange()
{
    columns_ = columnsFitting();
    pitches_.clear();
    addPitchesFrom(0);
    keepInRange();
    updateRows();
}

// Expects heights_ to be up to date. Going from 4 to 8 items in 3 columns, a start at band 1
// recomputes that band and adds band 2.
void ListBase::addPitchesFrom(size_t band)
{
    for (; band < pitches_.size(); ++band)
        pitches_.set(band, pitchOf(band));
    for (; band * columns_ < heights_.size(); ++band)
        pitches_.push(pitchOf(band));
}

// The band must hold at least one item, or there is no maximum to read.
double ListBase::pitchOf(size_t band) const
{
    const auto first = heights_.begin() + static_cast<std::ptrdiff_t>(band * columns_);
    const auto end = heights_.begin() + static_cast<std::ptrdiff_t>(std::min((band + 1) * columns_, heights_.size()));
    return *std::max_element(first, end) + layout_.gap;
}

bool ListBase::isInView(int index) const
{
    const Rect place = itemBounds(index);
    return place.bottom() > scrollY() && place.y < scrollY() + box().height;
}

void ListBase::updateRows()
{
    // What the view showed stays where it is while the rows above it are measured.
    const auto shown = std::ranges::find_if(rows_, [&](const auto& entry) { return isInView(entry.first); });
    const int steady = shown == rows_.end() ? -1 : shown->first;
    // A row measured moves those after it, and may move the view: then all are placed anew.
    while (placeRows(steady)) {
    }
}

// Returns true at the first row whose height changed, since the positions worked out so far may
// then be stale.
bool ListBase::placeRows(int steady)
{
    // Walks a copy, as retire takes entries out of rows_. Rows out of view go first, so that they
    // can be reused below before new ones are made.
    for (const auto& [index, row] : std::map(rows_)) {
        if (isInView(index))
            row->setPosition(itemBounds(index).x, itemBounds(index).y);
        else
            retire(index);
    }
    // The first line of items whose bottom lies below the top of the view.
    const size_t firstBand = pitches_.countWithin(scrollY() - layout_.paddingTop + layout_.gap);
    // Filling a row may change its height, and so come back here: nothing is remembered across it.
    for (int index = static_cast<int>(firstBand * columns_);
         index < count() && itemBounds(index).y < scrollY() + box().height; ++index) {
        if (rows_.contains(index) || !isInView(index))
            continue;
        if (spare_.empty())
            spare_.push_back(makeRow());
        const Ref<ListRowBase> row = spare_.back();
        spare_.pop_back();
        // Must be set before fill and takeMeasure, which ignore a row with a negative index.
        row->index_ = index;
        row->setPosition(itemBounds(index).x, itemBounds(index).y);
        const auto entry = rows_.emplace(index, row).first;
        // Children are kept in item order, whichever way the view scrolled.
        addChildAt(row, static_cast<int>(std::distance(rows_.begin(), entry)));
        fill(row);
        if (layout_.measured && takeMeasure(*row, steady))
            return true;
    }
    return false;
}

// Whether the row's item turned out to have another height. The rows before `steady`, or without it those that
// begin above the view, are above what is seen.
bool ListBase::takeMeasure(const ListRowBase& row, int steady)
{
    const int index = row.index_;
    if (index < 0)
        return false;
    const auto at = static_cast<size_t>(index);
    const double height = std::max(row.localBounds().bottom(), 0.0);
    if (heights_.at(at) == height)
        return false;
    const bool isAbove = steady >= 0 ? index < steady : itemBounds(index).y < scrollY();
    const size_t band = at / columns_;
    // The view moves by the change in pitch, not in height. Beside a tile of 50, one growing from
    // 20 to 40 moves nothing, and one growing to 70 moves what follows by 20.
    const double before = pitches_.at(band);
    heights_[at] = height;
    pitches_.set(band, pitchOf(band));
    const double moved = followsEnd_ ? maxScrollY() - scrollY() : isAbove ? pitches_.at(band) - before : 0;
    followContent({0, moved});
    return true;
}

void ListBase::retire(int index)
{
    const auto entry = rows_.extract(index);
    if (!entry)
        return;
    // Marks the row as showing no item; spare_ keeps it alive for placeRows to reuse.
    entry.mapped()->index_ = -1;
    spare_.push_back(entry.mapped());
    removeChild(entry.mapped());
}

void ListBase::fill(const Ref<ListRowBase>& row)
{
    if (row->index_ < 0)
        return;
    fillRow(*row, row->index_);
    // Set on every fill, since a reused row may still show the state of its former item.
    row->showSelected(row->isSelected());
}

} // namespace vaq
