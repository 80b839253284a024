// Announces that the main character has reached a new level. May be shown with a callback for its button.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class RoleLvUpBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void confirm();

    Callback callback_;
};

} // namespace vaq
