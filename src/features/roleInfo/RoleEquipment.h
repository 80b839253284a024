// The equipment tab of the main-character screen: the slot grid, the selected slot's item or lock, the character's
// stats, and for the player's own character the change and refine buttons.
#pragma once

#include "features/roleInfo/RoleFigures.h"
#include "ui/SkinView.h"

namespace vaq {

class EquipItem;
class EquipList;
class LvUpTextarea;
class RoleInfoView;
class ToggleButton;
class ToggleTextButton;
class UnlockTextarea;

class RoleEquipment : public SkinView {
public:
    explicit RoleEquipment(RoleInfoView* host);

    /// Written by the host before the tab shows: the tab was opened alone, and offers its own way back.
    bool isBackShow = false;

    void showUI(const Ref<UI>& group) override;
    /// Clears the selection and reloads the grid.
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;
    HelpPoints getHelpPoints() override;

    /// The cell may be null. Fills the name, both areas, the buttons and the stats.
    void showByEquip(const Ref<EquipItem>& cell);
    void setButtonByEquip(const Ref<EquipItem>& cell);
    void toggleChangeEquip();
    void toggleDefault();

    const Ref<EquipItem>& selectingSelfItem() const { return selected_; }

private:
    void equipSelectCallback(const Ref<EquipItem>& cell);
    void openRefining();

    Weak<RoleInfoView> host_;
    Ref<EquipList> equips_;
    Ref<EquipItem> selected_;
    Ref<ToggleTextButton> changeBtn_;
    Ref<ToggleTextButton> refineryBtn_;
    Ref<ToggleButton> backBtn_;
    Ref<LvUpTextarea> lvUpArea_;
    Ref<UnlockTextarea> unlockArea_;
    StatTexts stats_;
};

} // namespace vaq
