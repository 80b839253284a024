// The choice of how to pay, on a platform without a store. Shown with the chosen RechargeItem.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ChannelSelectBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void openCardForm(int channel) const;

    double money_ = 0;
};

} // namespace vaq
