// Turns a swipe across a node into a step: +1 for leftwards or upwards, -1 for the other way. Its owner holds it.
#pragma once

#include "display/Node.h"

namespace vaq {

class ScrollControl : public Object {
public:
    ScrollControl(const Ref<Node>& display, std::function<void(int step)> callback, bool isH = true);

private:
    void onTouch(TouchEvent& event);

    std::function<void(int)> callback_;
    bool isH_;
    int touchId_ = -1;
    Point begin_;
};

} // namespace vaq
