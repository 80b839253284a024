#include "features/war/play/MovclicpHero.h"

#include "display/Sprite.h"
#include "display/Tween.h"

namespace vaq {
namespace {
constexpr int kHitFrame = 6; // the idle frames come before it
constexpr int kLastAttack = 11;
constexpr int kHitAdvances = 20;
constexpr double kDodgeStep = 20;
constexpr double kDodgeTime = 0.2;
constexpr double kLeftSideEnd = 200;
} // namespace

void MovclicpHero::setCurrState(int state)
{
    if (std::exchange(state_, state) == state)
        return;
    if (state == kDodge)
        dodge();
    advanceTime(1 / fps());
}

void MovclicpHero::advanceTime(double seconds)
{
    MovieClip::advanceTime(seconds);
    if (state_ == kIdle && currentFrame() >= kHitFrame) {
        setCurrentFrame(0);
    } else if (state_ == kHit) {
        setCurrentFrame(kHitFrame);
        if (++hitCount_ >= kHitAdvances) {
            hitCount_ = 0;
            state_ = kIdle;
        }
    } else if (state_ >= kAttack && state_ <= kLastAttack) {
        setCurrentFrame(state_ < numFrames() ? state_ : kAttack);
    }
}

void MovclicpHero::dodge()
{
    // The actor's place on the field, not in pixels, so that the side does not depend on the window.
    if (outward_ == 0)
        outward_ = parent() && parent()->x() >= kLeftSideEnd ? 1 : -1;
    setX(outward_ * kDodgeStep);
    tween(this, kDodgeTime)->x(0).onComplete(then([this] {
        if (state_ == kDodge)
            setCurrState(kIdle);
    }));
}

} // namespace vaq
