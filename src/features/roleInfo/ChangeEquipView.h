// The swap panel of the main-character screen: the player's items that fit the selected slot, the stats before and
// after a change with up and down marks, and the change itself.
#pragma once

#include "features/roleInfo/EquipItem.h"
#include "features/roleInfo/RoleFigures.h"
#include "ui/SkinView.h"

namespace vaq {

class ToggleTextButton;

class ChangeEquipView : public SkinView {
public:
    /// Called with the slot cell after a change, which the cell then shows.
    std::function<void(const Ref<EquipItem>&)> SuccessCallback;

    void showUI(const Ref<UI>& group) override;
    /// Opens for that slot cell.
    void show(const Ref<EquipItem>& slot);
    /// Hides the panel and closes its skill panels.
    void close();

    /// Copies of the player's items of the slot's type, worn or not, ordered for the list.
    static EquipRecords candidatesFor(int type);

private:
    struct Side {
        Ref<UI> group;
        StatTexts stats;
    };

    void choose(const Ref<EquipItem>& candidate);
    void showSide(Side& side, const Ref<EquipmentTemplate>& row, const RoleStats& stats, const char* nameKey,
        const char* skillKey);
    void confirm();
    void onToggled(const std::string& reply);
    void listenToSkill(Side& side);

    Ref<EquipItem> sourceItem_;
    Ref<EquipItem> selectingItem_;
    Ref<EquipTiles> list_;
    Side source_;
    Side target_;
    Ref<ToggleTextButton> okBtn_;
};

} // namespace vaq
