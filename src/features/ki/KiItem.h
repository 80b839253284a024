// The cell of one ki, and the two list tiles that hold it.
#pragma once

#include "data/player/OwnedItems.h"
#include "display/List.h"
#include "ui/cells/GridStuffQuality.h"

namespace vaq {

/// Values of a ki row's `type`.
struct KiType {
    static constexpr int KI = 1;
    static constexpr int PIECE = 2;
    static constexpr int TRUE_KI = 3; ///< fits a hole
};

class KiItem : public GridStuffQuality {
public:
    /// A ki without a row leaves the cell empty.
    void showData(const Ref<KiData>& kiData);
    void showStrengThen(const Ref<KiData>& kiData) { showData(kiData); }
    /// Without the level corner.
    void showTemplate(const Ref<KiTemplate>& row);
    void clear() override;

    const Ref<KiData>& propData() const { return ki_; }

private:
    Ref<KiData> ki_;
};

/// Draws a ki into any item cell. Levels are shown from 0.
void showKi(GridStuffQuality& cell, const KiTemplate& row);

using KiList = List<Ref<KiData>>;

/// A tile of the picker and the bag. A tap selects it and dispatches an ItemTouchEvent with its KiData.
class ItemRender : public ListRow<Ref<KiData>> {
public:
    static constexpr double kSide = 130;

    ItemRender();
    void setData(const Ref<KiData>& ki) override { cell_->showData(ki); }

protected:
    void showSelected(bool isSelected) override { cell_->setSelected(isSelected); }

    Ref<KiItem> cell_;
};

/// The narrower tile of the feeding list, with the name.
class KiItemRender : public ItemRender {
public:
    static constexpr double kWidth = 110;
    static constexpr double kHeight = 140;

    KiItemRender();
};

/// A list of ItemRender tiles, four to a row in the middle of `area`.
Ref<KiList> makeKiList(const Rect& area);

/// The owned ki that no hero wears and that pass the test.
std::vector<Ref<KiData>> spareKi(const std::function<bool(const KiData&)>& passes);

} // namespace vaq
