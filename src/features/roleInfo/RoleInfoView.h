// The main-character screen: a property tab and an equipment tab, with the swap panel over both. Shown without data
// for the player's own character, with a player's id (a number) for another player's, read-only.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ChangeEquipView;
class EquipItem;
class RoleEquipment;
class RoleProperty;
class ToggleButton;

class RoleInfoView : public SkinView {
public:
    /// Read by both tabs; they keep their values when the screen closes.
    static inline bool isMyInfo = true;
    static inline int64_t playerId = 0;
    /// The last reply about another player.
    static inline Value lastTargetInfo;

    static Ref<RoleInfoView> Instance() { return viewOf<RoleInfoView>(Screen::RoleInfoView); }

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override;
    void onResize(double width, double height) override;
    HelpPoints getHelpPoints() override;

    /// Opens the swap panel for a slot of the equipment tab.
    void showChangeEquip(const Ref<EquipItem>& item);
    /// The equipment tab alone, without the property tab.
    void showEquip();

private:
    enum Tab { kProperty, kEquipment };

    void showOwn(bool isEquipmentAlone);
    void showOther(int64_t id);
    void onTargetInfo(const std::string& reply);
    void toggleByButton(Tab tab);
    void selectTab(Tab tab);

    Ref<ToggleButton> propertyButton_;
    Ref<ToggleButton> equipmentButton_;
    Tab current_ = kProperty;
    bool isBackShow_ = false;
    Ref<RoleProperty> property_;
    Ref<RoleEquipment> equipment_;
    Ref<ChangeEquipView> changeEquip_;
};

} // namespace vaq
