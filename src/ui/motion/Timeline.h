// Several keyframe tweens, each placed at a start frame. Its owner steps it from a per-frame event:
//
//   timeline_.addTween(0, glow, {{.t = 0, .alpha = 0}, {.t = 10, .alpha = 1}});
//   timeline_.driveBy(this);
//   timeline_.replay();
//
// The tween that makes the length stops one step short of its last keyframe.
#pragma once

#include "ui/motion/Animation.h"

namespace vaq {

class Timeline : public Object {
public:
    /// Emitted at every step once the end is reached: replay there to loop, or stop.
    Signal<> over;

    void addTween(int frame, const Ref<Node>& target, std::vector<Frame> frames);
    /// Takes a step at each per-frame event of the node.
    void driveBy(Node* node) { node->enterFrame.connect(this, &Timeline::advanceTime); }

    /// From the beginning.
    void replay();
    /// Neither rewinds the timeline nor stops its tweens.
    void play();
    void advanceTime();
    void pause() { isPlaying_ = false; }
    void stop() { isPlaying_ = false; }
    void resume() { isPlaying_ = true; }
    /// Stops, and drops every tween.
    void reset();

    bool isPlaying() const { return isPlaying_; }
    int frame() const { return frame_; }
    int totalFrames() const { return totalFrames_; }
    const std::vector<Animation>& dealArray() const { return dealArray_; }

private:
    std::vector<Animation> dealArray_;
    size_t nextToStart_ = 0;
    int frame_ = 0;
    int totalFrames_ = 0;
    bool isPlaying_ = false;
};

} // namespace vaq
