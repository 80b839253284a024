// The VIP bar: the player's level, the way to the next one, and a button. It works on a group of its owner's layout,
// and its owner holds it. Hidden in App Store mode.
#pragma once

#include "ui/layout/UI.h"
#include "ui/motion/Timeline.h"

namespace vaq {

class VipComponent : public Object {
public:
    VipComponent(const Ref<UI>& view, Callback callback, bool isButtonAnim = true);

    /// Fills the bar from the player record; call it at every showing.
    void show();

private:
    void buildPulse(const Ref<Node>& button);

    Ref<UI> view_;
    Callback callback_;
    bool isButtonAnim_;
    Timeline pulse_;
};

} // namespace vaq
