// What a finger or the mouse does. A touch belongs to the node on which it began; each of its events bubbles from
// there up to the stage. Every touch that a node saw begin finishes for that node as either Ended or Cancelled.
#pragma once

#include "base/Ref.h"
#include "display/Geometry.h"

namespace vaq {

class Node;

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    // The touch became a scroll, or the node left the stage or stopped being touchable. Undo the pressed look.
    Cancelled,
};

struct TouchEvent {
    // A touch that ends less than this many screen pixels from its start is a tap.
    static constexpr double kTapDistance = 20;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position; // on the stage
    Point start; // on the stage
    Ref<Node> target; // where the touch began
    Ref<Node> currentTarget; // whose listener is running
    Ref<Node> scroller; // set by the node that has taken the touch over as a scroll

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }
    bool cancelled() const { return phase == TouchPhase::Cancelled; }
    bool isTap() const { return ended() && !scroller && (position - start).length() < kTapDistance; }

    // No container sees this event; the node's other listeners still do.
    void stopBubbling() { bubbles = false; }
    // Nobody else sees this event, and it is no tap.
    void stop() { stopped = true; }

    bool bubbles = true;
    bool stopped = false;
};

} // namespace vaq
