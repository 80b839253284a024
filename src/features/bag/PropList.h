// The bag's grid of owned props. The selection is a stack and not a cell, since cells are reused as the list scrolls.
#pragma once

#include "data/player/OwnedItems.h"
#include "display/List.h"

namespace vaq {

class PropList : public List<Ref<PropData>> {
public:
    PropList(double width, double height);

    /// With the new selection, or null.
    Signal<const Ref<PropData>&> selected;

    /// The props held on the device, from the top and with nothing selected.
    void show();
    /// After a use: shows the list anew at the same place, with the same prop selected unless that was its last piece.
    void refresh();
    /// After a sale: shows what is left of the stack, or takes it off the list.
    void showRemainder(int propId, const Ref<PropData>& remainder);

    const Ref<PropData>& SelectingItem() const { return selecting_; }
    void setSelectingItem(const Ref<PropData>& stack);
    void removeAt(int row);
    double getNowPos() const { return scrollY(); }
    void setNowPos(double position) { setScrollY(position); }

private:
    /// -1 when the prop is not listed.
    int rowOf(int propId) const;

    Ref<PropData> selecting_;
};

} // namespace vaq
