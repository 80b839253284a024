// A panel of a layout (`bg` and `corner1` to `corner4`) that is lengthened downwards on a tall screen.
#pragma once

#include "display/Sprite.h"
#include "ui/layout/Parts.h"

namespace vaq {

class ControlBack {
public:
    explicit ControlBack(Ref<Sprite> view)
        : view_(std::move(view))
    {
    }

    void addHeight(double h) const
    {
        const auto back = view_->child("bg");
        lengthen(back, h);
        for (const char* lowerCorner : {"corner3", "corner4"})
            moveDown(view_->child(lowerCorner), h);
    }

private:
    Ref<Sprite> view_;
};

} // namespace vaq
