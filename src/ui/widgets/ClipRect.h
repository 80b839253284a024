// A container that shows its children only inside a rectangle of its own coordinates. The rectangle moves with it.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class ClipRect : public Sprite {
public:
    ClipRect() = default;
    explicit ClipRect(const Rect& localRect) { setClipRect(localRect); }

    void setClipRect(const Rect& localRect) { setClip(localRect); }
};

} // namespace vaq
