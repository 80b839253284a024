// The client's two tap tests, for listeners of Node::touched. A tap ends less than 20 pixels from where it began.
// A listener that needs nothing but the tap can use Node::tapped instead.
#pragma once

#include "display/Touch.h"

namespace vaq {

/// The points of one touch, on the stage.
struct EventParam {
    Point beginPoint;
    Point nowPoint;
    Point endPoint{-1, -1};
};

/// A listener calls updateTouch, acts on getTarget when isTouch says so, and ends with eventOver.
class EventProcesstor {
public:
    static void updateTouch(const TouchEvent& event);
    static bool isTouch(const TouchEvent& event);
    /// The node whose listener is running.
    static Ref<Node> getTarget(const TouchEvent& event) { return event.currentTarget; }
    static void eventOver(const TouchEvent& event);
};

/// The tap test with a guard against repeats, shared by the whole client.
class CheckClick {
public:
    static constexpr int kRepeatGuardMs = 500;

    static bool check(Point pointA, Point pointB);
    /// Must see the touch begin too. True for a tap at least 500 ms after the last one that it counted anywhere.
    static bool isClick(const TouchEvent& event);
};

} // namespace vaq
