// The three pieces from which the guide overlays are built.
#pragma once

#include "ui/layout/UI.h"
#include "ui/motion/Timeline.h"

namespace vaq {

/// The forced guide's touch mask: takes every touch on the screen but those inside its hole.
class Patch : public Sprite {
public:
    Patch();

    /// While false there is no hole.
    bool isActive = true;

    void setSize(double w, double h);
    /// Narrows the hole to the part of it that lies in this ring.
    void setHitHack(double x, double y, double rInner, double rOuter) { ring_ = Ring{{x, y}, rInner, rOuter}; }
    void clearHitHack() { ring_.reset(); }

    Node* hitTest(Point local) override;

private:
    struct Ring {
        Point centre;
        double inner;
        double outer;
    };

    Ref<Image> area_;
    std::optional<Ring> ring_;
};

/// Two rings that pulse outwards, one after the other, around its position.
class WaveAnim : public Sprite {
public:
    explicit WaveAnim(const Ref<Image>& display);

    void play() { timeline_.replay(); }
    void stop() { timeline_.stop(); }

private:
    Timeline timeline_;
};

/// A speech bubble of a guide's layout; its child `arrow` shakes and its child `hand` slides.
class HelpBubble : public Sprite {
public:
    HelpBubble(const Ref<UI>& view, bool isArrowV);

    void removeMotion();

private:
    Ref<Node> arrow_;
    Ref<Node> hand_;
};

/// The bubbles of one step, taken from an overlay's layout.
class BubbleLayer : public Sprite {
public:
    /// Null when the layout has no group of that name.
    Ref<HelpBubble> addBubble(const UI& layout, const std::string& name, bool isArrowV, Point place);
    void clear();
};

} // namespace vaq
