/*
 * Runs the equipment tab: the slot grid, the two detail areas, the stats and the buttons for
 * swapping and refining. show clears the selection and loads the grid, which calls
 * equipSelectCallback for its first held item and for later taps; from there showByEquip refreshes
 * the texts, areas, buttons and stats. RoleInfoView::isMyInfo decides whether the figures come
 * from the player or from the last reply about another character, and whether the two action
 * buttons are visible. The selected cell itself is passed on to the swap view and the refining
 * pop-up.
 */
#include "features/roleInfo/RoleEquipment.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/ViewUtil.h"
#include "data/manager/ManagerProp.h"
#include "features/roleInfo/EquipAreas.h"
#include "features/roleInfo/EquipLevelUp.h"
#include "features/roleInfo/EquipList.h"
#include "features/roleInfo/RoleInfoView.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ToggleTextButton.h"

namespace vaq {
namespace {
constexpr int kSelectedStep = 3007;
constexpr int kRefineTargetStep = 3011;
constexpr int kRefineOpenedStep = 3012;
} // namespace

RoleEquipment::RoleEquipment(RoleInfoView* host)
    : host_(host)
{
}

void RoleEquipment::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    equips_ = make<EquipList>(skin);
    // Its skill panels open over the grid and the stats.
    skin->addChild(skin->child("lvupTextarea"));
    lvUpArea_ = make<LvUpTextarea>();
    lvUpArea_->setView(skin->group("lvupTextarea"));
    unlockArea_ = make<UnlockTextarea>();
    unlockArea_->setView(skin->group("unlockTextarea"));
    stats_ = statTexts(*skin->group("stats"),
        {"txt_hp", "txt_atk", "txt_speed", "txt_def", "txt_crit", "txt_hit", "txt_resistance", "txt_evade"});

    changeBtn_ = makeTextButton(skin, "txt_change", "btn_change");
    changeBtn_->released.connect(this, &RoleEquipment::toggleChangeEquip);
    refineryBtn_ = makeTextButton(skin, "txt_refine", "btn_refine");
    refineryBtn_->released.connect(this, &RoleEquipment::openRefining);
    HardGuideManager::registerTarget(kRefineTargetStep, refineryBtn_->getGuidePatch());
    backBtn_ = makeButton(skin, "btn_back");
    backBtn_->tapped.connect(this, [] { Global::viewManager->back(); });
}

void RoleEquipment::onResize(double, double)
{
    // Content moves by half the extra height to stay centred, while the buttons move by all of it
    // to stay near the bottom: with 100 extra, the grid moves by 50 and btn_change by 100.
    moveDown(
        skin, {"gridBg", "grid", "txt_name", "lvupTextarea", "unlockTextarea", "stats", "details"}, extraHeight() / 2);
    moveDown(skin, {"btn_change", "btn_refine"}, extraHeight());
    lengthen(skin, {"bg"}, extraHeight());
    moveDown(skin, {"btn_back"}, extraHeight() + Config::bottomOffsetH);
}

ViewBase::HelpPoints RoleEquipment::getHelpPoints()
{
    return {{"step_1200_1", ViewUtil::getOffsetGlobalPoint(changeBtn_, 0.5, 0)},
        {"step_1200_2", ViewUtil::getOffsetGlobalPoint(refineryBtn_, 0.5, 0)}};
}

void RoleEquipment::show(const ViewData&)
{
    toggleDefault();
    backBtn_->setVisible(isBackShow || !RoleInfoView::isMyInfo);
    changeBtn_->setVisible(RoleInfoView::isMyInfo);
    refineryBtn_->setVisible(RoleInfoView::isMyInfo);
}

void RoleEquipment::toggleDefault()
{
    // The grid is about to replace its cells, so the old selection is dropped first; the empty
    // state then disables both action buttons until a cell is selected.
    selected_ = nullptr;
    showByEquip(nullptr);
    equips_->show([this](const Ref<EquipItem>& cell) { equipSelectCallback(cell); });
}

void RoleEquipment::equipSelectCallback(const Ref<EquipItem>& cell)
{
    // Deselecting before selecting leaves the cell marked when the same one is tapped again.
    if (selected_)
        selected_->setSelected(false);
    cell->setSelected(true);
    selected_ = cell;
    showByEquip(cell);
    // An empty slot of the player's own leads straight to swapping. The automatic first selection
    // passes a cell with an item, so opening the tab does not trigger this.
    if (cell->equipId == EquipItem::kEmpty && RoleInfoView::isMyInfo)
        toggleChangeEquip();
    HardGuideManager::startGuideStep(kSelectedStep);
}

void RoleEquipment::showByEquip(const Ref<EquipItem>& cell)
{
    const auto row = cell && cell->holdsItem() ? ManagerProp::getEquipModel(cell->equipId) : nullptr;
    skin->text("txt_name")->setText(row ? row->name + "(Lv" + std::to_string(row->level) + ")" : "");
    lvUpArea_->fromEquipItem(cell);
    unlockArea_->fromEquipItem(cell);
    setButtonByEquip(cell);
    if (RoleInfoView::isMyInfo) {
        showStats(stats_, RoleStats::own(), wholePercent);
    } else {
        const Value& reply = RoleInfoView::lastTargetInfo;
        showStats(
            stats_, RoleStats::other(toInt(parseInt(reply["info"]["level"].toText())), equipsOf(reply)), wholePercent);
    }
}

void RoleEquipment::setButtonByEquip(const Ref<EquipItem>& cell)
{
    // An empty slot can be filled, so swapping is enabled for it; refining needs an item that is
    // below its top and not held back by the role level.
    changeBtn_->setEnabled(cell && cell->equipId != EquipItem::kLocked);
    refineryBtn_->setEnabled(cell && cell->holdsItem() && !cell->isLimited && !cell->isMaxed);
}

void RoleEquipment::toggleChangeEquip()
{
    if (const auto host = host_.lock(); host && selected_)
        host->showChangeEquip(selected_);
}

void RoleEquipment::openRefining()
{
    if (!selected_)
        return;
    // The callback is stored statically and can outlive this tab, so it holds a weak reference;
    // show({}) then rebuilds the grid from the refreshed data.
    EquipLevelUp::setCloseCallback([tab = Weak<RoleEquipment>(this)] {
        if (const auto shown = tab.lock())
            shown->show({});
    });
    Global::viewManager->addPopUp(Screen::EquipLevelUp, selected_);
    HardGuideManager::startGuideStep(kRefineOpenedStep);
}

} // namespace vaq
