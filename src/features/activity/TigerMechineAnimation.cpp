/*
 * Draws one reel as a strip of icons moved by two timelines: one repeats the spin, the other plays
 * the landing once. show() must come before animation(), which lays out the ids in the order that
 * show() shuffled. A timer then calls stop(), which swaps the strip for the result icon. Both
 * timelines move the same strip, so one is stopped before the other starts.
 */
#include "features/activity/TigerMechineAnimation.h"

#include "base/Durations.h"
#include "core/Global.h"
#include "data/IncomeManager.h"
#include "platform/Random.h"
#include "ui/layout/ResourceManager.h"

#include <random>

namespace vaq {
namespace {
constexpr double kFirstIconY = 50;
constexpr double kResultIconY = 49;
constexpr int kSpinSteps = 10;
constexpr int kStripRepeat = 3; // icons shown again after the last, so that the strip runs on without a seam

/// Chance as the standard shuffle wants it.
struct ChanceBits {
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }
    // next() must stay below 1: 0.5 gives 2147483648, while 1 would give 2^32, which result_type
    // cannot hold.
    result_type operator()() { return static_cast<result_type>(chance().next() * 4294967296.0); }
};
} // namespace

TigerMechineAnimation::TigerMechineAnimation()
    : strip_(add<Sprite>())
    , spin_(make<Timeline>())
    , stopper_(make<Timeline>())
{
    strip_->setName("strip");
    strip_->setTouchable(false);
    spin_->driveBy(strip_.get());
    spin_->over.connect(spin_.get(), &Timeline::replay);
    stopper_->driveBy(strip_.get());
    stopper_->over.connect(stopper_.get(), &Timeline::stop);
}

void TigerMechineAnimation::setSize(double width, double height)
{
    setClipRect({0, 0, width, height});
}

void TigerMechineAnimation::show(std::vector<int> ids)
{
    idArray_ = std::move(ids);
    ChanceBits bits;
    std::ranges::shuffle(idArray_, bits);
    clear();
    if (!idArray_.empty())
        addIcon(idArray_.front(), kFirstIconY);
}

void TigerMechineAnimation::addIcon(int id, double y)
{
    const auto icon = strip_->add<Image>(Global::resourceManager->getIconTexture(IncomeManager::getInfoById(id).url));
    icon->setScale(kIconScale);
    icon->setY(y);
}

void TigerMechineAnimation::animation(int result, int64_t time, double ratio)
{
    spin_->stop();
    stopper_->stop();
    // A timer left from an earlier spin would cut this one short.
    if (stopTimer_)
        stopTimer_->cancel();
    resultId_ = result;
    ratio_ = ratio;
    clear();
    const int count = static_cast<int>(idArray_.size());
    // With 4 ids this lays 7 icons, the last three repeating the first three. With no ids the loop
    // does not run, so k % count never divides by zero.
    for (int k = 0; k < count + std::min(kStripRepeat, count); ++k)
        addIcon(idArray_[k % count], kPitch * k);
    spin_->reset();
    // For 4 ids the strip goes from -500 to 0. Both ends show the first id at the top, so the
    // replay's jump back is unseen.
    spin_->addTween(0, strip_, {{.t = 0, .y = -(count * kPitch)}, {.t = kSpinSteps, .y = 0}});
    spin_->replay();
    strip_->setFilter(Filter::VerticalBlur);
    stopTimer_ = delayedCall(static_cast<double>(time) / kSecondMs, [self = Ref(this)] { self->stop(); });
}

void TigerMechineAnimation::stop()
{
    spin_->stop();
    clear();
    addIcon(resultId_, kResultIconY);
    strip_->setFilter(Filter::None);
    const double r = ratio_;
    stopper_->reset();
    // The ratio scales the swing: 1 starts 49 above the resting place and overshoots it by 37,
    // while 0 gives no bounce.
    stopper_->addTween(0, strip_,
        {{.t = 0, .y = -49 * r}, {.t = 2, .y = 37 * r}, {.t = 4, .y = -22 * r}, {.t = 5, .y = -9 * r},
            {.t = 8, .y = -4 * r}, {.t = 11, .y = 0}});
    stopper_->replay();
}

void TigerMechineAnimation::clear()
{
    strip_->removeChildren();
    strip_->setY(0);
}

} // namespace vaq
