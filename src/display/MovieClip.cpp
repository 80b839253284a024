/*
 * Steps clips through their frames by the time that passes. play() enters a clip in a shared
 * schedule once, advanceAll() advances the playing ones, and the sweep after that drops those that
 * have stopped or died. The schedule holds weak references, so it keeps no clip alive.
 */
#include "display/MovieClip.h"

#include "base/Faults.h"

#include <algorithm>
#include <stdexcept>

namespace vaq {
namespace {

// So that rounding does not hold a frame for one step too many.
constexpr double kSlack = 1e-9;

std::vector<Weak<MovieClip>> schedule;

} // namespace

MovieClip::MovieClip(std::vector<Ref<Texture>> frames, double fps)
    : frames_(std::move(frames))
{
    if (frames_.empty())
        throw std::invalid_argument("a clip needs at least one frame");
    setFps(fps);
    showFrame(0);
}

void MovieClip::play()
{
    if (finished_)
        setCurrentFrame(0);
    playing_ = true;
    if (!std::exchange(scheduled_, true))
        schedule.emplace_back(this);
}

void MovieClip::stop()
{
    pause();
    setCurrentFrame(0);
}

void MovieClip::setFps(double fps)
{
    if (!(fps > 0))
        throw std::invalid_argument("a clip's frame rate must be above 0");
    fps_ = fps;
}

void MovieClip::setCurrentFrame(int frame)
{
    phase_ = 0;
    finished_ = false;
    showFrame(std::clamp(frame, 0, numFrames() - 1));
}

void MovieClip::addFrameAt(int index, Ref<Texture> texture)
{
    frames_.insert(frames_.begin() + std::clamp(index, 0, numFrames()), std::move(texture));
    showFrame(current_);
}

void MovieClip::showFrame(int frame)
{
    current_ = frame;
    setTexture(frames_[static_cast<size_t>(frame)]);
}

void MovieClip::advanceTime(double seconds)
{
    // A listener of `completed` may let go of the last reference, and the loop below still reads
    // this clip.
    const Ref<MovieClip> held(this);
    if (playing_)
        phase_ += seconds * fps_;
    // At 12 frames a second a step of 1/30 s adds 0.4: the third reaches 1.2, which shows the next
    // frame and leaves 0.2.
    while (playing_ && phase_ >= 1 - kSlack) {
        phase_ -= 1;
        if (current_ + 1 < numFrames()) {
            showFrame(current_ + 1);
            continue;
        }
        if (loop_) {
            showFrame(0);
        } else {
            // Set before the signal, so that a listener can call play() and start the clip again.
            playing_ = false;
            finished_ = true;
        }
        completed.emit();
    }
}

void MovieClip::advanceAll(double seconds)
{
    // Goes through a copy, since a listener may play another clip and so add to the schedule.
    for (const auto& entry : std::vector(schedule)) {
        if (const auto clip = entry.lock(); clip && clip->playing_)
            Faults::guard("clip", [&] { clip->advanceTime(seconds); });
    }
    std::erase_if(schedule, [](const Weak<MovieClip>& entry) {
        const auto clip = entry.lock();
        if (clip)
            clip->scheduled_ = clip->playing_;
        return !clip || !clip->scheduled_;
    });
}

} // namespace vaq
