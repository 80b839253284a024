/*
 * Builds the two tabs and the swap panel, and decides whose figures the tabs show by setting the
 * static fields before a tab loads. For the own character it first refreshes the equipment and
 * selects a tab in the callback; for another player it first stores the parsed reply, which the
 * tabs then read. All switching ends in selectTab, which sets the buttons and the visibility and
 * reloads the chosen tab.
 */
#include "features/roleInfo/RoleInfoView.h"

#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/roleInfo/ChangeEquipView.h"
#include "features/roleInfo/RoleEquipment.h"
#include "features/roleInfo/RoleProperty.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ToggleButton.h"

namespace vaq {
namespace {
constexpr int kEquipmentTabStep = 3003;
constexpr int kEquipmentShownStep = 3004;
} // namespace

void RoleInfoView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    property_ = make<RoleProperty>();
    const auto propertyGroup = skin->group("property");
    // Inserted at its group's own index, the tab takes that group's depth in the skin and not the
    // top.
    skin->addChildAt(property_, skin->childIndex(propertyGroup));
    property_->showUI(propertyGroup);

    equipment_ = make<RoleEquipment>(this);
    const auto equipmentGroup = skin->group("equipment");
    skin->addChildAt(equipment_, skin->childIndex(equipmentGroup));
    equipment_->showUI(equipmentGroup);
    equipment_->setVisible(false);

    propertyButton_ = makeToggle(skin, "tab_property", "tab_property_on");
    propertyButton_->released.connect(this, [this] { toggleByButton(kProperty); });
    equipmentButton_ = makeToggle(skin, "tab_equipment", "tab_equipment_on");
    equipmentButton_->released.connect(this, [this] { toggleByButton(kEquipment); });
    propertyButton_->setSelected(true);
    HardGuideManager::registerTarget(kEquipmentTabStep, equipmentButton_->getGuidePatch());

    // Over the tabs and their buttons.
    changeEquip_ = make<ChangeEquipView>();
    const auto changeGroup = skin->group("changeEquip");
    skin->addChild(changeEquip_);
    changeEquip_->showUI(changeGroup);
    changeEquip_->setVisible(false);
}

void RoleInfoView::onResize(double width, double height)
{
    lengthen(skin, {"bg"}, extraHeight());
    property_->onResize(width, height);
    equipment_->onResize(width, height);
    changeEquip_->onResize(width, height);
}

void RoleInfoView::show(const ViewData& data)
{
    HardGuideManager::startGuideStep(kEquipmentTabStep);
    // A number is another player's id. Any other data that isn't empty asks for the own equipment
    // tab alone.
    if (data.value().isNumber())
        showOther(data.value().toInt64());
    else
        showOwn(!data.empty());
}

void RoleInfoView::showOwn(bool isEquipmentAlone)
{
    isMyInfo = true;
    isBackShow_ = false;
    playerId = Global::player->playerId;
    // The tab is chosen only in the callback, because the tabs read the player record as soon as
    // they are shown.
    ManagerProp::refreshEquipData(then([this, isEquipmentAlone] {
        // Also after a failed refresh, which leaves the list empty.
        Global::player->initEquipProperty();
        // These flags must be set before selectTab, since the equipment tab expects isBackShow to
        // be written before it shows.
        isBackShow_ = isEquipmentAlone;
        propertyButton_->setEnabled(!isEquipmentAlone);
        equipment_->isBackShow = isBackShow_;
        selectTab(isEquipmentAlone ? kEquipment : kProperty);
    }));
}

void RoleInfoView::showOther(int64_t id)
{
    isMyInfo = false;
    isBackShow_ = false;
    playerId = id;
    propertyButton_->setEnabled(true);
    equipment_->isBackShow = false;
    // A double holds whole numbers exactly up to 2^53, so ids have to stay within that range.
    Service::Instance().player_getInfoById(static_cast<double>(id), then(&RoleInfoView::onTargetInfo));
}

void RoleInfoView::onTargetInfo(const std::string& reply)
{
    lastTargetInfo = Parser::parse(reply);
    // A reply without player info selects no tab, so neither tab reloads from it.
    if (lastTargetInfo.has("info"))
        selectTab(kProperty);
}

void RoleInfoView::showEquip()
{
    equipment_->isBackShow = isBackShow_;
    selectTab(kEquipment);
}

void RoleInfoView::toggleByButton(Tab tab)
{
    // While the equipment tab is shown alone, its button and the property button change nothing.
    // showEquip calls selectTab directly and so isn't held back by this.
    if (isBackShow_)
        return;
    selectTab(tab);
}

void RoleInfoView::selectTab(Tab tab)
{
    current_ = tab;
    propertyButton_->setSelected(tab == kProperty);
    equipmentButton_->setSelected(tab == kEquipment);
    property_->setVisible(tab == kProperty);
    equipment_->setVisible(tab == kEquipment);
    if (tab == kProperty) {
        // The tab reloads on each selection, even when it was already the current one.
        property_->show({});
    } else {
        equipment_->show({});
        HardGuideManager::startGuideStep(kEquipmentShownStep);
    }
}

void RoleInfoView::showChangeEquip(const Ref<EquipItem>& item)
{
    // The callback holds its own reference to the tab, not to this screen, and passes it the cell
    // to display after a swap. It is replaced on each opening.
    changeEquip_->SuccessCallback = [tab = equipment_](const Ref<EquipItem>& cell) { tab->showByEquip(cell); };
    changeEquip_->show(item);
}

void RoleInfoView::onClose()
{
    property_->onClose();
    // A panel left open would show a choice that may no longer hold.
    changeEquip_->close();
}

ViewBase::HelpPoints RoleInfoView::getHelpPoints()
{
    return equipment_->getHelpPoints();
}

} // namespace vaq
