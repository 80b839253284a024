// Follows each touch from its beginning to its end, and hands its events to the nodes that it began on.
#pragma once

#include "display/Node.h"

#include <map>
#include <vector>

namespace vaq {

class TouchRouter {
public:
    void begin(int id, const Ref<Node>& target, Point position);
    // Does nothing for a touch that has not begun.
    void follow(int id, TouchPhase phase, Point position);
    void cancelAll();
    bool isDown(int id) const { return fingers_.contains(id); }

private:
    struct Finger {
        TouchEvent event;
        std::vector<Ref<Node>> path; // the nodes that still follow it, from the target up
    };

    static void deliver(Finger& finger);
    static void cancelWhere(Finger& finger, const std::function<bool(const Node&)>& leaves);

    std::map<int, std::shared_ptr<Finger>> fingers_;
};

} // namespace vaq
