// The slot grid of the equipment tab: one cell for each slot index, four to a row, in index order.
#pragma once

#include "features/roleInfo/EquipItem.h"
#include "ui/layout/UI.h"

namespace vaq {

class Scroller;

class EquipList : public Object {
public:
    using Selection = std::function<void(const Ref<EquipItem>&)>;

    /// Puts its scroll area in the place of the group's mark "grid".
    explicit EquipList(const Ref<UI>& group);

    /// Loads the shown character's slots; afterwards selects the first that holds an item.
    void show(Selection selectCallback);
    /// The cells in display order.
    const std::vector<Ref<EquipItem>>& itemArray() const { return items_; }

    /// One record for each slot index, the later of two; ordered by index.
    static EquipRecords slotsOf(const EquipRecords& records);

private:
    void build(const EquipRecords& records);

    Ref<Scroller> area_;
    std::vector<Ref<EquipItem>> items_;
    Selection select_;
};

} // namespace vaq
