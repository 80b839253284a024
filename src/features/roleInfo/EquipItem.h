// The equipment cell: a slot of the equipment tab (with its lock and its empty silhouette), or a tile of the swap
// and refining lists (with the worn mark), and the list tile that holds one.
#pragma once

#include "data/player/OwnedItems.h"
#include "display/List.h"
#include "ui/cells/GridStuffQuality.h"

namespace vaq {

class EquipItem : public GridStuffQuality {
public:
    /// Values of `equipId` that a slot's placeholder has.
    static constexpr int kLocked = -1;
    static constexpr int kEmpty = 0;

    EquipItem();

    int64_t tid = 0;
    int type = 0;
    int idx = 0; ///< the record's slot; -1 in the bag
    int equipId = 0; ///< -1 a locked slot, 0 an empty one
    int exp = 0;
    std::string propName;
    std::string comment;
    int sellCoin = 0;
    bool isEquiped = false;
    bool isMaxed = false;
    bool isLimited = false;

    /// As a slot of the equipment tab.
    void setData(const EquipData& record);
    /// As a tile of a list: with its name, and marked when it is worn.
    void setDataFromBag(const EquipData& record);

    bool holdsItem() const { return equipId > 0; }
    Ref<EquipData> toRecord() const;

private:
    void copy(const EquipData& record);
    void showTemplate(bool withName);

    std::array<Ref<Image>, 4> silhouettes_;
    Ref<Image> lock_;
    Ref<Image> wornMark_;
};

using EquipRecords = std::vector<Ref<EquipData>>;
using EquipTiles = List<Ref<EquipData>>;

/// A tile of the swap and refining lists. A tap selects it and dispatches an ItemTouchEvent, from its cell, with
/// its record.
class EquipItemRender : public ListRow<Ref<EquipData>> {
public:
    static constexpr double kWidth = 110;
    static constexpr double kHeight = 140;

    EquipItemRender();
    void setData(const Ref<EquipData>& record) override;
    const Ref<EquipItem>& item() const { return cell_; }

protected:
    void showSelected(bool isSelected) override { cell_->setSelected(isSelected); }

private:
    Ref<EquipItem> cell_;
    Ref<EquipData> record_;
};

/// A list of tiles 140 square, four to a row, the first row 10 below the top.
Ref<EquipTiles> makeEquipTiles(double width, double height);

/// By `equipId` ascending, then by `exp` descending.
void sortCandidates(EquipRecords& records);

} // namespace vaq
