// A button that gives way while it is held and clicks. A touch that ends away from it reaches no listener.
#pragma once

#include "ui/widgets/ToggleButton.h"

namespace vaq {

class SoundInstance;

class ToggleButtonEffect : public ToggleButton {
public:
    explicit ToggleButtonEffect(const Ref<Node>& normal, const Ref<Node>& select = {}, const Ref<Node>& grey = {});

    /// The one click of all buttons.
    static SoundInstance& soundInstance();

protected:
    void onTouch(TouchEvent& event) override;

private:
    void setPressed(bool pressed);

    bool pressed_ = false;
};

} // namespace vaq
