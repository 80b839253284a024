/*
 * Fills item cells from the template row that ManagerProp finds for a ki's kiId, and builds the
 * tiled lists of the bag and the picker. Each tile owns one cell, and a tap sends that cell's
 * KiData out as an ItemTouchEvent, which the screens listen for on their list. spareKi supplies
 * the content of those lists, unsorted.
 */
#include "features/ki/KiItem.h"

#include "data/manager/ManagerProp.h"
#include "ui/widgets/ItemTouchEvent.h"

namespace vaq {
namespace {
constexpr double kCellSide = 114;
constexpr double kTileGap = 10;
constexpr int kColumns = 4;
} // namespace

void showKi(GridStuffQuality& cell, const KiTemplate& row)
{
    cell.showStuffQuality(row.icon, row.name, CornerManager::lv(row.level - 1), row.quality);
}

void KiItem::showData(const Ref<KiData>& kiData)
{
    const Ref<KiData> ki = kiData; // may be the cell's own, which clear forgets
    clear();
    // Kept even when no row is found, so propData still returns the ki of a blank cell.
    ki_ = ki;
    const auto row = ManagerProp::getKiById(ki->kiId);
    setNumShow(static_cast<bool>(row));
    if (row)
        showKi(*this, *row);
}

void KiItem::showTemplate(const Ref<KiTemplate>& row)
{
    showStuffQuality(row->icon, row->name, "0", row->quality);
    setNumShow(false);
}

void KiItem::clear()
{
    GridStuffQuality::clear();
    ki_ = nullptr;
}

ItemRender::ItemRender()
    : cell_(add<KiItem>())
{
    // (130 - 114) / 2 leaves 8 on each side of the cell.
    const double margin = (kSide - kCellSide) / 2;
    cell_->setPosition(margin, margin);
    cell_->hideName();
    // propData is read at the tap, so a tile that was given other data announces its present ki.
    tapped.connect(this, [this] { ItemTouchEvent::announce(*this, *cell_, cell_->propData()); });
}

KiItemRender::KiItemRender()
{
    // Undoes the margin of the base tile; the cell is then scaled by 110 / 114 to fill the
    // narrower width.
    cell_->setPosition(0, 0);
    cell_->setScale(kWidth / kCellSide);
    cell_->showName();
}

Ref<KiList> makeKiList(const Rect& area)
{
    // Four tiles and three gaps take 4 * 130 + 3 * 10 = 550, so an area 620 wide gets 35 on the
    // left.
    const ListLayout layout{.width = ItemRender::kSide,
        .height = ItemRender::kSide,
        .gap = kTileGap,
        .tiled = true,
        .paddingLeft = (area.width - kColumns * (ItemRender::kSide + kTileGap) + kTileGap) / 2};
    auto list = make<KiList>(area.width, area.height, layout, [] { return make<ItemRender>(); });
    list->setName("list");
    list->setPosition(area.x, area.y);
    return list;
}

std::vector<Ref<KiData>> spareKi(const std::function<bool(const KiData&)>& passes)
{
    auto spares = ManagerProp::playerKi.values();
    // Worn ki drop out before the test runs, so `passes` sees spare ones only.
    std::erase_if(spares, [&passes](const Ref<KiData>& ki) { return ki->equipped != 0 || !passes(*ki); });
    return spares;
}

} // namespace vaq
