// A container that takes touches only inside a circle, so that the ring's square pictures do not steal each other's.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class RoundClickContainer : public Sprite {
public:
    RoundClickContainer(Point anchor, double radius)
        : anchor_(anchor)
        , radius_(radius)
    {
    }

    Node* hitTest(Point local) override
    {
        return (local - anchor_).length() <= radius_ ? Sprite::hitTest(local) : nullptr;
    }

private:
    Point anchor_;
    double radius_;
};

} // namespace vaq
