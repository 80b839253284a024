// The rare books: every book of the prop table with the number owned and the protected mark, and a detail panel that
// protects (or lifts the protection of) an owned book or starts a rob for any book.
#pragma once

#include "data/player/OwnedItems.h"
#include "data/template/ItemTemplates.h"
#include "display/List.h"
#include "ui/SkinView.h"
#include "ui/cells/GridStuff.h"

namespace vaq {

class ToggleTextButton;

/// One book of the list: the owned record, or the table row of a book not owned.
struct BookEntry : Object {
    BookEntry() = default;
    BookEntry(Ref<PropData> ownedRecord, Ref<PropTemplate> tableRow)
        : owned(std::move(ownedRecord))
        , row(std::move(tableRow))
    {
    }

    Ref<PropData> owned;
    Ref<PropTemplate> row;

    int propId() const { return owned ? owned->propId : row->id; }
};

/// An item cell with the protection mark in its corner.
class GridProtect : public GridStuff {
public:
    GridProtect();
    void clear() override;
    /// None clears the cell.
    void showStuffProtect(const BookEntry* entry);
    bool isProtected() const { return mark_->visible(); }
    void setProtected(bool isProtected) { mark_->setVisible(isProtected); }

private:
    Ref<Image> mark_;
};

class BookItemRender : public ListRow<BookEntry> {
public:
    static constexpr double kSize = 130;

    BookItemRender();
    void setData(const BookEntry& entry) override;

private:
    void showSelected(bool isSelected) override { cell_->setSelected(isSelected); }

    Ref<GridProtect> cell_;
    BookEntry entry_;
};

class RareBook : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onResize(double, double) override;

    /// The list's entries in table order.
    static std::vector<BookEntry> bookList();

private:
    void onBooks();
    void showDetail();
    void clearDetail();
    void protect();
    void rob();
    void writeProtections();

    Ref<List<BookEntry>> list_;
    Ref<GridProtect> detailCell_;
    Ref<ToggleTextButton> protectButton_;
    Ref<ToggleTextButton> robButton_;
    std::optional<BookEntry> current_;
};

} // namespace vaq
