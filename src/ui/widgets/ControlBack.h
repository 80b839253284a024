// A panel of a layout (`bg` and `corner1` to `corner4`) that is lengthened downwards on a tall screen.
#pragma once

#include "display/Sprite.h"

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
        back->setHeight(back->height() + h);
        for (const char* lowerCorner : {"corner3", "corner4"})
            view_->child(lowerCorner)->moveBy(0, h);
    }

private:
    Ref<Sprite> view_;
};

} // namespace vaq
