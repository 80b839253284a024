// Shows the prize just won; shown with the wheel's ErnieViewData.
#pragma once

#include "data/handover/ErnieViewData.h"
#include "ui/SkinView.h"

namespace vaq {

class ErnieItem;

class ErnieBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void revealPrize();
    void goOn();

    Ref<ErnieViewData> record_;
    Ref<ErnieItem> prize_;
};

} // namespace vaq
