/*
 * Builds tappable item cells from item records or a reward text, and shows toasts by language key.
 * A row of rewards goes through the same single-cell function, so its cells open the detail pop-up
 * too.
 */
#include "features/activity/EventCells.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "core/ViewManager.h"
#include "data/IncomeManager.h"
#include "data/handover/IconData.h"
#include "ui/cells/CornerManager.h"

namespace vaq {

Ref<IconData> iconDataOf(const ItemInfo& item)
{
    return make<IconData>(item.toValue());
}

Ref<GridStuffQuality> addItemCell(
    const Ref<Sprite>& parent, const ItemInfo& item, Point at, bool showCount, double scale)
{
    const auto cell = parent->add<GridStuffQuality>();
    cell->showStuffQuality(item.url, item.name, CornerManager::num(item.num), item.quality);
    cell->setNumShow(showCount);
    cell->setPosition(at.x, at.y);
    cell->setScale(scale);
    // The listener captures its own reference to the icon data made here, so a later tap doesn't
    // depend on `item` still existing.
    cell->tapped.connect(cell, [icon = iconDataOf(item)] { Global::viewManager->addPopUp(Screen::IconDetail, icon); });
    return cell;
}

void addRewardCells(
    const Ref<Sprite>& parent, std::string_view rewardText, Point start, double pitch, size_t most, double scale)
{
    const auto items = IncomeManager::getIncomeArray(rewardText);
    // With start.x 20 and pitch 90 the third cell stands at x 200. A text with fewer than `most`
    // items simply ends the row early.
    for (size_t i = 0; i < items.size() && i < most; ++i)
        addItemCell(parent, items[i], {start.x + static_cast<double>(i) * pitch, start.y}, true, scale);
}

void toastLang(const std::string& key)
{
    Global::viewManager->floatTip(getLang(key));
}

} // namespace vaq
