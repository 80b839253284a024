// Offers the two ways to more coins: buying them, or a job. No screen opens it.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ToggleButton;

class UnEnoughCoin : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    Ref<ToggleButton> btnEarn_;
};

} // namespace vaq
