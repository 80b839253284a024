// The counted busy indicator. It swallows touches at once, and shows its spinner only when the wait grows long.
#pragma once

#include "display/Sprite.h"
#include "platform/Timer.h"

namespace vaq {

class Loading : public Sprite {
public:
    static Loading& Instance();

    void show(const Ref<Sprite>& container);
    /// Does no harm when nothing is open.
    void close();
    int showCount() const { return showCount_; }

private:
    Loading();

    Ref<Node> spinner_;
    Timer turnTimer_;
    Timer revealTimer_;
    int showCount_ = 0;
};

} // namespace vaq
