/*
 * Steps a set of tweens along one shared frame counter. play() sorts them by start frame, and
 * advanceTime() starts those that are due, moves them on and then counts the frame.
 */
#include "ui/motion/Timeline.h"

namespace vaq {

void Timeline::addTween(int frame, const Ref<Node>& target, std::vector<Frame> frames)
{
    Animation& added = dealArray_.emplace_back(Animation::animate(target, std::move(frames)));
    added.pos = frame;
    // A tween of 10 frames placed at frame 5 needs a length of at least 15.
    totalFrames_ = std::max(totalFrames_, frame + added.totalFrames());
}

void Timeline::replay()
{
    frame_ = 0;
    for (Animation& each : dealArray_)
        each.stop();
    play();
}

void Timeline::play()
{
    std::ranges::stable_sort(dealArray_, {}, &Animation::pos);
    isPlaying_ = true;
    nextToStart_ = 0;
}

void Timeline::advanceTime()
{
    if (!isPlaying_)
        return;
    if (frame_ == totalFrames_)
        return over.emit();
    // A tween placed at frame 0 starts when frame_ is 1. The sort in play() lets this loop stop at
    // the first tween that is not due.
    while (nextToStart_ < dealArray_.size() && dealArray_[nextToStart_].pos + 1 == frame_)
        dealArray_[nextToStart_++].play();
    for (Animation& each : dealArray_)
        each.advenceTime();
    ++frame_;
}

void Timeline::reset()
{
    stop();
    dealArray_.clear();
    nextToStart_ = 0;
    frame_ = 0;
    totalFrames_ = 0;
}

} // namespace vaq
