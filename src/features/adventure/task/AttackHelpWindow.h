// Explains how fights work. Any tap closes it.
#pragma once

#include "ui/SkinView.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

class AttackHelpWindow : public SkinView {
public:
    void showUI(const Ref<UI>& group) override
    {
        SkinView::showUI(group);
        centerOverDimmer();
        onTouchEnd(this, this, &AttackHelpWindow::removePopUp);
    }
};

} // namespace vaq
