// The bag: the owned props, and a panel to use or sell the selected one.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class PropList;
class SellPropBox;
class ToggleButton;
class ToggleTextButton;
struct PropData;

class BagView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override;
    void onResize(double width, double height) override;

    /// Fills the details panel; null empties it.
    void showText(const Ref<PropData>& stack);

    Ref<PropList> propList;

private:
    void selectPropTab();
    void use();
    void onUsed(const std::string& reply);

    Ref<ToggleButton> propTab_;
    Ref<UI> details_;
    Ref<ToggleTextButton> btnUse_;
    Ref<ToggleTextButton> btnSell_;
    Ref<SellPropBox> sellBox_;
};

} // namespace vaq
