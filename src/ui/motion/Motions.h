// Endless motions that draw the eye to a node. A slide or a shake runs until removeTweens(node), or the node is gone.
#pragma once

#include "ui/motion/Timeline.h"

namespace vaq {

/// Slides across the node's place again and again, hiding it between two passes. Start with make<MoveMotion>(...).
class MoveMotion : public Object {
public:
    /// Downwards or to the right when `isClockWise`.
    MoveMotion(const Ref<Node>& disp, bool isV, bool isClockWise);

    void moveV(bool isDown = true) { pass({0, isDown ? 1.0 : -1.0}); }
    void moveH(bool isRight = true) { pass({isRight ? 1.0 : -1.0, 0}); }

private:
    void pass(Point direction);
    void rest(Point direction);

    Weak<Node> disp_;
    Point home_;
};

/// Moves a little to and fro, down or right first. Start with make<ShakeMotion>(...).
class ShakeMotion : public Object {
public:
    ShakeMotion(const Ref<Node>& disp, bool isV);

    void shakeV(const Ref<Node>& disp) { leg(disp, Property::Y, 1); }
    void shakeH(const Ref<Node>& disp) { leg(disp, Property::X, 1); }

private:
    void leg(const Weak<Node>& disp, Property axis, double sign);
};

/// Pulses the node's scale about its middle. Its owner holds it.
class BreathControl : public Object {
public:
    explicit BreathControl(const Ref<Node>& display);

    void play() { timeline_.replay(); }
    /// The node keeps the scale that it has reached.
    void stop() { timeline_.stop(); }
    void centerDisplay() { display_->centerPivot(); }

private:
    Ref<Node> display_;
    Timeline timeline_;
};

} // namespace vaq
