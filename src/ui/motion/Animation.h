// One keyframe tween of a timeline, stepped by whole frames and eased linearly.
#pragma once

#include "display/Node.h"

#include <optional>
#include <vector>

namespace vaq {

/// A keyframe: `{.t = 5, .x = 10, .alpha = 1}`. `visible` takes part as 0 or 1.
struct Frame {
    int t = 0;
    std::optional<double> x, y, scaleX, scaleY, width, height, rotation, skewX, alpha, visible;
};

struct TweenParam {
    Weak<Node> target;
    std::vector<Frame> vars;

    int totalFrames() const { return vars.empty() ? 0 : vars.back().t + 1; }
};

class Animation {
public:
    /// A tween that is already playing.
    static Animation animate(const Ref<Node>& target, std::vector<Frame> frames, Callback complete = {});

    /// Its start frame within its timeline.
    int pos = 0;

    /// From its frame 0.
    void play();
    void pause() { isPlaying_ = false; }
    void stop() { isPlaying_ = false; }
    void resume() { isPlaying_ = true; }
    void advenceTime();
    /// Sets the last keyframe's values at once.
    void complete() const;

    int frame() const { return frame_; }
    bool isPlaying() const { return isPlaying_; }
    int totalFrames() const { return param_.totalFrames(); }

private:
    void reach(size_t index);
    void show(const Frame& from, const Frame& to, double ratio) const;

    TweenParam param_;
    Callback onComplete_;
    int frame_ = 0;
    size_t next_ = 0; // the keyframe still to be reached
    bool isPlaying_ = false;
};

} // namespace vaq
