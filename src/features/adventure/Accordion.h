// What the round list and the chapter list share: rows of which at most one is open.
#pragma once

#include "display/Scroller.h"

namespace vaq {

class AccordionRow : public Sprite {
public:
    bool isLock() const { return isLock_; }
    /// Locking also closes it.
    void setLock(bool isLock);
    bool isOpen() const { return isOpen_; }
    void setOpen(bool isOpen);

protected:
    /// A tap on this part opens or closes the row, unless it is locked.
    void toggleOnTap(const Ref<Node>& part);
    virtual void showState() = 0;

private:
    bool isLock_ = true;
    bool isOpen_ = false;
};

class Accordion : public Scroller {
public:
    Accordion(const Rect& area, double closedHeight, double openHeight);

    /// Makes it the current row, closing the one before, and lays the rows out again.
    void touchItem(const Ref<AccordionRow>& row);

protected:
    void removeRows();
    /// Locked and closed.
    void addRow(const Ref<AccordionRow>& row);
    /// Lays the player's records on the rows by position, in ascending id, and opens the row of the record for
    /// which `fill` answers true, else the last one's.
    void unlockRows(std::vector<int> recordIds, const std::function<bool(int rowIndex, int recordId)>& fill);
    void openRow(int index);

    Point contentSize() const override { return {0, height_}; }

private:
    void layOut();

    Ref<AccordionRow> current_;
    double closedHeight_;
    double openHeight_;
    double height_ = 0;
};

} // namespace vaq
