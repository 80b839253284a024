// The soft guide's overlay, shown with a step number: a light veil and the step's bubbles. Any tap closes it.
#pragma once

#include "ui/SkinView.h"
#include "ui/guide/GuideVisuals.h"

namespace vaq {

class HelpView : public SkinView {
public:
    HelpView();

    /// The layout is only a store of bubbles, and is not shown.
    void showUI(const Ref<UI>& group) override { skin = group; }
    void show(const ViewData& data) override;
    void onClose() override { clear(); }
    void clear() { container_->clear(); }

private:
    Ref<BubbleLayer> container_;
};

} // namespace vaq
