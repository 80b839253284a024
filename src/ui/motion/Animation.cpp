/*
 * Plays a list of keyframes on a node, one frame for each call of `advenceTime`. A call either
 * reaches the next keyframe and shows it exactly, or shows a blend of the two keyframes around the
 * current frame. The node is held weakly: once it is gone nothing is set, but frames still count
 * and the completion callback still runs.
 */
#include "ui/motion/Animation.h"

namespace vaq {
namespace {
constexpr std::pair<std::optional<double> Frame::*, Property> kProperties[] = {
    {&Frame::x, Property::X},
    {&Frame::y, Property::Y},
    {&Frame::scaleX, Property::ScaleX},
    {&Frame::scaleY, Property::ScaleY},
    {&Frame::width, Property::Width},
    {&Frame::height, Property::Height},
    {&Frame::rotation, Property::Rotation},
    {&Frame::skewX, Property::SkewX},
    {&Frame::alpha, Property::Alpha},
    {&Frame::visible, Property::Visible},
};
} // namespace

Animation Animation::animate(const Ref<Node>& target, std::vector<Frame> frames, Callback complete)
{
    std::ranges::stable_sort(frames, {}, &Frame::t);
    Animation animation;
    animation.param_ = {target, std::move(frames)};
    animation.onComplete_ = std::move(complete);
    animation.play();
    return animation;
}

void Animation::play()
{
    frame_ = 0;
    next_ = 0;
    isPlaying_ = true;
}

void Animation::advenceTime()
{
    if (!isPlaying_)
        return;
    const std::vector<Frame>& keys = param_.vars;
    if (next_ == keys.size()) {
        // Reached one call after the last keyframe was shown. The flag is cleared first, so a
        // callback that calls `play` is not undone.
        isPlaying_ = false;
        return call(onComplete_);
    }
    if (keys[next_].t == frame_) {
        reach(next_++);
    } else if (next_ > 0) {
        const Frame& from = keys[next_ - 1];
        const Frame& to = keys[next_];
        // With x going from 0 at t = 0 to 10 at t = 5, frame 2 has a ratio of 2 / 5 and shows x =
        // 4.
        show(from, to, static_cast<double>(frame_ - from.t) / std::max(1, to.t - from.t));
    }
    ++frame_;
}

void Animation::complete() const
{
    if (!param_.vars.empty())
        show(param_.vars.back(), param_.vars.back(), 0);
}

void Animation::reach(size_t index)
{
    const Frame& key = param_.vars[index];
    if (index + 1 < param_.vars.size()) {
        // What the following keyframe does not name holds still.
        Frame& following = param_.vars[index + 1];
        // `show` reads the later keyframe's value wherever the earlier one has a value, so this
        // filling must come before any blending between them. The filled values stay for later
        // replays.
        for (const auto& [field, property] : kProperties) {
            if (!(following.*field))
                following.*field = key.*field;
        }
    }
    show(key, key, 0);
}

void Animation::show(const Frame& from, const Frame& to, double ratio) const
{
    const Ref<Node> target = param_.target.lock();
    for (const auto& [field, property] : kProperties) {
        // A property that only the later keyframe names is left alone until that keyframe is
        // reached, then set at once.
        if (const auto start = from.*field; start && target)
            target->set(property, *start + (*(to.*field) - *start) * ratio);
    }
}

} // namespace vaq
