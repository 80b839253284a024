/*
 * Builds the grid of slot cells for the character on view and reports taps through one selection
 * callback. For the player's own character, show refreshes the equipment data before building, so
 * the cells and the first selection come after that; for another character the records come from
 * the stored reply and the grid is built at once. build replaces the earlier cells and then
 * selects the first one that holds an item.
 */
#include "features/roleInfo/EquipList.h"

#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/roleInfo/RoleFigures.h"
#include "features/roleInfo/RoleInfoView.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

#include <map>

namespace vaq {
namespace {
constexpr int kColumns = 4;
constexpr Point kPitch{145, 130};
// Room for the selection frame, which reaches beyond the first cell.
constexpr Point kOrigin{14, 12};
constexpr int kGuidedCell = 2;
constexpr int kGuidedCellStep = 3006;
} // namespace

EquipList::EquipList(const Ref<UI>& group)
{
    const auto mark = group->child("grid");
    area_ = addScroller(group, mark->bounds());
    // The area takes over the mark's name, since RoleEquipment::onResize moves the child called
    // "grid".
    area_->setName("grid");
    mark->removeFromParent();
}

void EquipList::show(Selection selectCallback)
{
    select_ = std::move(selectCallback);
    if (!RoleInfoView::isMyInfo)
        return build(equipsOf(RoleInfoView::lastTargetInfo));
    ManagerProp::refreshEquipData(then([this] {
        EquipRecords records;
        for (const auto& [tid, item] : Global::player->equipments)
            records.push_back(item);
        build(records);
    }));
}

EquipRecords EquipList::slotsOf(const EquipRecords& records)
{
    // Keyed by index, so records with indexes 2, 0, -1, 2 give slot 0 and the later record of slot
    // 2; bag records drop out.
    std::map<int, Ref<EquipData>> byIndex;
    for (const auto& record : records) {
        if (record->equipIdx >= 0)
            byIndex[record->equipIdx] = record;
    }
    EquipRecords slots;
    for (const auto& [index, record] : byIndex)
        slots.push_back(record);
    return slots;
}

void EquipList::build(const EquipRecords& records)
{
    area_->stopScrolling();
    area_->setScroll(0, 0);
    for (const auto& cell : items_)
        cell->removeFromParent();
    items_.clear();

    for (const auto& record : slotsOf(records)) {
        const auto cell = area_->add<EquipItem>();
        cell->setData(*record);
        cell->setPosition(kOrigin + gridCell(static_cast<int>(items_.size()), kColumns, kPitch));
        // A strong reference here would make the cell's own handler keep the cell alive.
        onTouchEnd(cell, this, [this, weak = Weak<EquipItem>(cell)] {
            if (const auto tapped = weak.lock())
                call(select_, tapped);
        });
        items_.push_back(cell);
    }
    if (items_.size() > kGuidedCell)
        HardGuideManager::registerTarget(kGuidedCellStep, items_[kGuidedCell]->getGuidePatch());
    // If all slots are empty or locked, the callback is not called and nothing is selected.
    const auto first = std::ranges::find_if(items_, [](const auto& cell) { return cell->holdsItem(); });
    if (first != items_.end())
        call(select_, *first);
}

} // namespace vaq
