// The choice between the publisher's account login and Facebook.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class SelectLoginControl : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void onResize(double, double) override;
};

} // namespace vaq
