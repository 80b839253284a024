// The trap over the board: it counts down, keeps the board from touches and hides itself at zero.
#pragma once

#include "ui/layout/UI.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class MeetTrap : public Sprite {
public:
    void setView(const Ref<UI>& view);
    /// From `seconds`; a second show starts again.
    void show(int64_t seconds);
    /// The board's extra height: the ground grows by it, the picture and the count move down by half.
    void addHeight(double hOff);

private:
    // The cover takes the touches right of the menu, down to the foot of the stage, in any window.
    void coverView();

    Ref<UI> view_;
    Ref<Node> cover_;
    CountDown countDown_;
};

} // namespace vaq
