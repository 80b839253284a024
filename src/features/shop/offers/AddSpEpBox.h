// Sells fixed amounts of stamina and energy. Shown with a function to run after a purchase. No screen opens it.
// It hides itself rather than leaving its layer.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ToggleButton;

class AddSpEpBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void onReply(const std::string& reply);

    std::vector<Ref<ToggleButton>> items_;
    Callback callback_;
};

} // namespace vaq
