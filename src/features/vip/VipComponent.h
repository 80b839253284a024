// The VIP bar: the player's level, the way to the next one, and a button. It works on a group of its owner's layout,
// and its owner holds it. Hidden in App Store mode.
#pragma once

#include "ui/layout/UI.h"
#include "ui/motion/Timeline.h"

namespace vaq {

class VipComponent : public Object {
public:
    VipComponent(const Ref<UI>& view, Callback callback, bool isButtonAnim = true);

    /// Fills the bar from the player record and restarts the pulse; call it at every showing. Each refresh of the
    /// record fills it again, so that a recharge moves it while it is on show.
    void show();

private:
    void fill();
    void buildPulse(const Ref<Node>& button);

    Ref<UI> view_;
    Callback callback_;
    bool isButtonAnim_;
    Timeline pulse_;
};

} // namespace vaq
