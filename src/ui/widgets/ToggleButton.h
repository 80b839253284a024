// A button made of a layout's pictures, with a touch area larger than they are.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class ToggleButton : public Sprite {
public:
    /// Takes the pictures out of their group, and the normal one's place and name for itself.
    explicit ToggleButton(const Ref<Node>& normal, const Ref<Node>& select = {}, const Ref<Node>& grey = {});

    /// A touch that began on the button has ended, however far it moved; `tapped` also tests the distance.
    Signal<> released;

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    bool enabled() const { return enabled_; }
    /// Disabled, it is grey and takes no touches. Enabling always shows the normal picture.
    void setEnabled(bool enabled);
    bool locked() const { return locked_; }
    /// Makes it touchable whatever it looks like, so that its screen can say what unlocks it.
    void setLocked(bool locked);

    /// What the forced guide points at.
    Ref<Node> getGuidePatch() const { return normal_; }

    Node* hitTest(Point local) override;

protected:
    static constexpr double inflate = 20;

    /// Runs before any listener of the screen, and may stop the event.
    virtual void onTouch(TouchEvent&) {}

private:
    void handleTouch(TouchEvent& event);

    Ref<Node> normal_;
    Ref<Node> select_;
    Ref<Node> grey_;
    bool selected_ = false;
    bool enabled_ = true;
    bool locked_ = false;
};

} // namespace vaq
