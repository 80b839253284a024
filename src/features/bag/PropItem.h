// The bag's cell, and the tile of the list that holds it.
#pragma once

#include "data/player/OwnedItems.h"
#include "display/List.h"
#include "ui/cells/GridStuffQuality.h"

namespace vaq::bag {

class PropItem : public GridStuffQuality {
public:
    PropItem() { hideName(); }

    void show(const PropData& stack);
};

class PropItemRender : public ListRow<Ref<PropData>> {
public:
    static constexpr double kWidth = 140;
    static constexpr double kHeight = 130;

    PropItemRender();

    void setData(const Ref<PropData>& stack) override;

private:
    void showSelected(bool isSelected) override { cell_->setSelected(isSelected); }

    Ref<PropItem> cell_;
    Ref<PropData> stack_;
};

} // namespace vaq::bag
