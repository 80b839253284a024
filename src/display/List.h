// A vertical scroller over many items that has rows only for those in view, and reuses them. Placing the rows,
// scrolling and adding items at the end take time in the logarithm of the items' count, not the count.
//
//   class PropRow : public ListRow<Ref<PropData>> { void setData(const Ref<PropData>& prop) override; };
//   auto list = add<List<Ref<PropData>>>(600, 400, ListLayout{.width = 140, .height = 140, .gap = 10, .tiled = true},
//       [] { return make<PropRow>(); });
//   list->setItems(props);
#pragma once

#include "base/RunningSums.h"
#include "display/Scroller.h"

#include <functional>
#include <map>

namespace vaq {

class ListBase;

struct ListLayout {
    double width = 0; // of a row or tile
    double height = 0; // with `measured`, a guess for the items not seen yet
    double gap = 0;
    bool tiled = false; // as many side by side as fit
    double paddingTop = 0;
    double paddingLeft = 0;
    double paddingRight = 0;
    // Each row is as high as what it shows once it has been filled, which is learnt as its item first comes into
    // view. The view stays on what it shows as the rows above it turn out higher or lower than the guess.
    bool measured = false;
};

class ListRowBase : public Sprite {
public:
    // The item that it shows; -1 and null while it waits to be reused.
    int index() const { return index_; }
    ListBase* owner() const;
    bool isSelected() const;
    // Makes this row's item the list's selection.
    void select();

protected:
    // Show or hide the mark. Called after every setData, and when the selection comes or goes.
    virtual void showSelected(bool) {}

private:
    friend class ListBase;
    int index_ = -1;
};

template <class Item>
class ListRow : public ListRowBase {
public:
    // Must set everything that the row shows: it has shown other items before.
    virtual void setData(const Item& item) = 0;
};

class ListBase : public Scroller {
public:
    ListBase(double width, double height, const ListLayout& layout);

    Signal<> selectionChanged;

    int count() const { return static_cast<int>(heights_.size()); }
    // -1 for none.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    // One item's own height, until the next setItems.
    void setRowHeight(int index, double height);
    // Where an item lies in the content.
    Rect itemBounds(int index) const;
    // With the rows that it shows measured, when the layout is. Stops any motion.
    void scrollToEnd();
    // Null while the item is out of view.
    template <class Row = ListRowBase>
    Ref<Row> rowAt(int index) const
    {
        const auto found = rows_.find(index);
        return Ref<Row>(found == rows_.end() ? nullptr : dynamic_cast<Row*>(found->second.get()));
    }
    // Hands the rows in view their items again.
    void refresh();

protected:
    void reset(size_t count);
    // `count` items came at the end.
    void extend(size_t count, bool toEnd);
    virtual Ref<ListRowBase> makeRow() = 0;
    virtual void fillRow(ListRowBase& row, int index) = 0;

    Point contentSize() const override;
    void onScrolled() override { updateRows(); }
    void onResized() override;

private:
    size_t columnsFitting() const;
    void arrange();
    void addPitchesFrom(size_t band);
    double pitchOf(size_t band) const;
    bool isInView(int index) const;
    void updateRows();
    bool placeRows(int steady);
    bool takeMeasure(const ListRowBase& row, int steady);
    void retire(int index);
    void fill(const Ref<ListRowBase>& row);

    ListLayout layout_;
    std::vector<double> heights_;
    size_t columns_ = 1;
    // Of each line of items: its height and the gap after it.
    RunningSums pitches_;
    // Measuring keeps the view at the end.
    bool followsEnd_ = false;
    std::map<int, Ref<ListRowBase>> rows_;
    std::vector<Ref<ListRowBase>> spare_;
    int selected_ = -1;
};

template <class Item>
class List : public ListBase {
public:
    using RowFactory = std::function<Ref<ListRow<Item>>()>;

    List(double width, double height, const ListLayout& layout, RowFactory factory)
        : ListBase(width, height, layout)
        , factory_(std::move(factory))
    {
    }

    const std::vector<Item>& items() const { return items_; }
    // Clears the selection; the scroll position stays as far as it can.
    void setItems(std::vector<Item> items)
    {
        items_ = std::move(items);
        reset(items_.size());
    }
    // At the end; the selection stays, and so does the scroll position, unless `toEnd` moves the view to the new end
    // (which fills only the rows there).
    void append(std::vector<Item> items, bool toEnd = false)
    {
        items_.insert(items_.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        extend(items.size(), toEnd);
    }

private:
    Ref<ListRowBase> makeRow() override { return factory_(); }
    void fillRow(ListRowBase& row, int index) override
    {
        // A copy, since the row may replace the items while it reads this one.
        const Item item = items_.at(static_cast<size_t>(index));
        static_cast<ListRow<Item>&>(row).setData(item);
    }

    RowFactory factory_;
    std::vector<Item> items_;
};

} // namespace vaq
