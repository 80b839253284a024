// Role creation: four avatars, each of which opens the naming pop-up.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class SelectRoleView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void onResize(double, double) override;
};

} // namespace vaq
