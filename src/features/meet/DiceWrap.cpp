#include "features/meet/DiceWrap.h"

namespace vaq {
namespace {
constexpr int kRestingFrame = 10;
} // namespace

DiceWrap::DiceWrap(Ref<MovieClip> clip)
    : clip_(std::move(clip))
{
    clip_->stop();
    clip_->setCurrentFrame(kRestingFrame);
    clip_->enterFrame.connect(this, &DiceWrap::onFrame);
}

void DiceWrap::start(int n, Callback complete)
{
    face_ = std::clamp(n, 1, 6);
    complete_ = std::move(complete);
    passesLeft_ = LOOP;
    watching_ = true;
    hasLeftEnd_ = false;
    clip_->setCurrentFrame(0);
    clip_->play();
}

void DiceWrap::onFrame()
{
    if (!watching_)
        return;
    // A clip slower than the frames rests on a frame for a while: count each arrival once.
    if (clip_->currentFrame() != MC_ENDFRAME) {
        hasLeftEnd_ = true;
        return;
    }
    if (!std::exchange(hasLeftEnd_, false))
        return;
    clip_->pause();
    clip_->setCurrentFrame(MC_ENDFRAME + face_ - 1);
    if (--passesLeft_ > 0) {
        clip_->play();
        return;
    }
    watching_ = false;
    call(complete_);
}

} // namespace vaq
