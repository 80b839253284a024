/*
 * Draws an equipment record as a cell and wraps that cell in a selectable list tile. Both setData,
 * for a slot, and setDataFromBag, for a tile, copy the record's fields before the template lookup,
 * because the lookup uses the copied id. They differ in the layers on top: a slot can show a lock
 * and a silhouette, a tile the worn mark. A tile keeps the record it was given, so that a tap can
 * announce it together with the cell.
 */
#include "features/roleInfo/EquipItem.h"

#include "data/manager/ManagerProp.h"
#include "features/roleInfo/RoleFigures.h"
#include "ui/cells/CellArt.h"
#include "ui/cells/CornerManager.h"
#include "ui/widgets/ItemTouchEvent.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr double kCellSide = 114;
constexpr double kTileSide = 140;
constexpr double kTileGap = 5;
constexpr double kFirstRowTop = 10;
constexpr const char* kSilhouettes[] = {"b-51_0", "b-52_0", "b-53_0", "b-54_0"};
} // namespace

EquipItem::EquipItem()
{
    for (size_t type = 0; type < silhouettes_.size(); ++type)
        silhouettes_[type] = addLayer(libraryTexture(kSilhouettes[type]), {}, false);
    lock_ = addLayer(libraryTexture("img_9"), {}, false);
    wornMark_ = addLayer(embedTexture("b-55_0"), {}, false);
}

void EquipItem::copy(const EquipData& record)
{
    // showTemplate sets these flags just for an id with a template row, so a reused cell would
    // keep the previous item's values without this reset.
    isMaxed = false;
    isLimited = false;
    tid = record.tid;
    type = record.type;
    idx = record.equipIdx;
    equipId = record.equipId;
    exp = record.exp;
    propName.clear();
    comment.clear();
    sellCoin = 0;
}

void EquipItem::showTemplate(bool withName)
{
    clear();
    const auto row = holdsItem() ? ManagerProp::getEquipModel(equipId) : nullptr;
    if (row) {
        propName = row->name;
        comment = row->comment;
        sellCoin = row->sellCoin;
        clearQuality();
        showStuffQuality(row->resources, withName ? row->name : "", CornerManager::lv(row->level), row->quality);
        isMaxed = row->nextId == 0;
        isLimited = vaq::isLimited(*row);
    }
    isEquiped = holdsItem();
    setNumShow(holdsItem());
}

void EquipItem::setData(const EquipData& record)
{
    copy(record);
    showTemplate(false);
    hideName();
    lock_->setVisible(equipId == kLocked);
    // Index 0 stands for type 1. The id test covers both placeholders, so a locked slot of type 2
    // shows its lock and the second silhouette.
    for (size_t slotType = 0; slotType < silhouettes_.size(); ++slotType)
        silhouettes_[slotType]->setVisible(equipId <= 0 && type == static_cast<int>(slotType) + 1);
    wornMark_->setVisible(false);
}

void EquipItem::setDataFromBag(const EquipData& record)
{
    wornMark_->setVisible(false);
    copy(record);
    showTemplate(true);
    showName();
    // showTemplate has set this for any held item; in a list it also takes a slot index of 0 or
    // more, as -1 means the bag.
    isEquiped = holdsItem() && record.equipIdx >= 0;
    wornMark_->setVisible(isEquiped);
    lock_->setVisible(false);
    for (const auto& silhouette : silhouettes_)
        silhouette->setVisible(false);
}

Ref<EquipData> EquipItem::toRecord() const
{
    const auto record = make<EquipData>();
    record->tid = tid;
    record->equipIdx = idx;
    record->type = type;
    record->equipId = equipId;
    record->exp = exp;
    return record;
}

EquipItemRender::EquipItemRender()
    : cell_(add<EquipItem>())
{
    cell_->setScale(kWidth / kCellSide);
    cell_->setX((kTileSide - kWidth) / 2);
    tapped.connect(this, [this] { ItemTouchEvent::announce(*this, *cell_, record_); });
}

void EquipItemRender::setData(const Ref<EquipData>& record)
{
    if (!record)
        return;
    record_ = record;
    cell_->setDataFromBag(*record);
}

Ref<EquipTiles> makeEquipTiles(double width, double height)
{
    const ListLayout layout{
        .width = kTileSide, .height = kTileSide, .gap = kTileGap, .tiled = true, .paddingTop = kFirstRowTop};
    return make<EquipTiles>(width, height, layout, [] { return make<EquipItemRender>(); });
}

void sortCandidates(EquipRecords& records)
{
    // Records of id 5 with 10 exp, id 3 with 0 and id 5 with 40 come out as 3, 5 with 40, 5 with
    // 10; full ties keep their earlier order.
    std::ranges::stable_sort(records, [](const Ref<EquipData>& a, const Ref<EquipData>& b) {
        return a->equipId != b->equipId ? a->equipId < b->equipId : a->exp > b->exp;
    });
}

} // namespace vaq
