// Buys stamina for gold in fixed amounts. The task fight screen holds one, but offers the refill prompt instead.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ToggleTextButton;

class BuySpiritWindow : public SkinView {
public:
    /// `owner` is where its screen stands, so that the dimmer can cover the whole view.
    BuySpiritWindow(const Ref<UI>& group, Point owner);

    void show(const ViewData& data) override;

private:
    Ref<ToggleTextButton> addOffer(const std::string& name, const char* kind, int amount);
    void onBought(const std::string& text);

    Ref<ToggleTextButton> capButton_;
};

} // namespace vaq
