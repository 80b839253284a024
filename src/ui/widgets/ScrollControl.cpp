#include "ui/widgets/ScrollControl.h"

namespace vaq {
namespace {
constexpr double kSwipeLength = 30;
} // namespace

ScrollControl::ScrollControl(const Ref<Node>& display, std::function<void(int)> callback, bool isH)
    : callback_(std::move(callback))
    , isH_(isH)
{
    display->touched.connect(this, &ScrollControl::onTouch);
}

void ScrollControl::onTouch(TouchEvent& event)
{
    const Point point = event.currentTarget->stageToLocal(event.position);
    if (event.began()) {
        touchId_ = event.id;
        begin_ = point;
    }
    if (!event.ended() || event.id != touchId_)
        return;
    // A tap that took its screen off the stage (a button on it that opens another) still ends here; measured through
    // the containers it no longer has, it would look like a long swipe and switch what has gone.
    if (!event.currentTarget->isOnStage())
        return;
    const Point moved = point - begin_;
    const double along = isH_ ? moved.x : moved.y;
    const double across = isH_ ? moved.y : moved.x;
    if (std::abs(along) > kSwipeLength && std::abs(along) >= std::abs(across))
        call(callback_, along < 0 ? 1 : -1);
}

} // namespace vaq
