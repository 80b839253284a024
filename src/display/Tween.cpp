/*
 * Runs all tweens from one list, which keeps them alive, so a caller may drop what tween()
 * returns. advanceAll() moves each running one on: advance() turns the elapsed time into a run and
 * a ratio, and show() eases the ratio and writes the tracks. A cancelled tween stays in the list,
 * with running_ false, until an advanceAll() ends.
 */
#include "display/Tween.h"

#include "base/Faults.h"
#include "platform/ClockCause.h"

#include <algorithm>

namespace vaq {
namespace {

// So that rounding does not put off the end by a frame.
constexpr double kSlack = 1e-9;
constexpr double kOvershoot = 1.70158;

std::vector<Ref<Tween>> active;

double cubic(double ratio)
{
    return ratio * ratio * ratio;
}

// Dips below 0 at first: back(0.5) is about -0.088, so InOutBack stands at about -0.044 for a
// ratio of 0.25 and at about 1.044 for 0.75.
double back(double ratio)
{
    return ratio * ratio * ((kOvershoot + 1) * ratio - kOvershoot);
}

double inAndOut(double (*in)(double), double ratio)
{
    return ratio < 0.5 ? in(2 * ratio) / 2 : 1 - in(2 - 2 * ratio) / 2;
}

} // namespace

double eased(Ease ease, double ratio)
{
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return cubic(ratio);
    case Ease::Out: return 1 - cubic(1 - ratio);
    case Ease::InOut: return inAndOut(cubic, ratio);
    case Ease::InOutBack: return inAndOut(back, ratio);
    }
    return ratio;
}

Tween::Tween(const Ref<Node>& target, double seconds, Ease ease)
    : target_(target)
    , duration_(seconds > 0 ? seconds : 0)
    , ease_(ease)
    , hasTarget_(target)
{
}

Tween& Tween::to(Property property, double value)
{
    tracks_.push_back({.property = property, .to = value});
    return *this;
}

Tween& Tween::value(double from, double to, std::function<void(double)> apply)
{
    tracks_.push_back({.apply = std::move(apply), .from = from, .to = to});
    return *this;
}

Tween& Tween::delay(double seconds)
{
    time_ = seconds > 0 ? -seconds : 0;
    return *this;
}

Tween& Tween::repeat(int runs, bool reverse)
{
    runs_ = runs;
    reverse_ = reverse;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::cancel()
{
    running_ = false;
    // The callbacks may be all that keeps this tween's owner alive, so they go last.
    const auto tracks = std::exchange(tracks_, {});
    const auto callback = std::exchange(onComplete_, {});
}

void Tween::advance(double seconds)
{
    const Ref<Node> target = target_.lock();
    const bool orphaned = hasTarget_ && !target;
    if (orphaned && runs_ == kForever)
        return cancel();
    time_ += seconds;
    if (time_ < 0)
        return;
    if (!std::exchange(begun_, true) && target) {
        for (Track& track : tracks_)
            track.from = track.property ? target->get(*track.property) : track.from;
    }

    // Three runs of 0.5 s at time 1.2: two are done, so run is 2 and the ratio 0.4. At 1.5 all
    // three are done, and the last run is shown at ratio 1. Without a duration, all runs count as
    // done at once.
    const int runsDone = duration_ > 0 ? static_cast<int>((time_ + kSlack) / duration_) : runs_;
    const bool finished = runs_ != kForever && runsDone >= runs_;
    const int run = finished ? runs_ - 1 : runsDone;
    // kSlack can count a run as done slightly early, which would make the ratio negative without
    // the clamp.
    const double ratio = finished || duration_ == 0 ? 1 : std::clamp(time_ / duration_ - run, 0.0, 1.0);
    if (!orphaned)
        show(target.get(), reverse_ && run % 2 ? 1 - ratio : ratio);
    // A track's function may have cancelled the tween during show(), and then it must not
    // complete. The callback is copied because cancel() empties onComplete_.
    if (finished && running_) {
        const auto callback = onComplete_;
        cancel();
        const ClockCause::Scope timed;
        call(callback);
    }
}

void Tween::show(Node* target, double ratio)
{
    const double progress = ratio == 1 ? 1 : eased(ease_, ratio);
    // By index: a track's function may cancel the tween.
    for (size_t index = 0; index < tracks_.size(); ++index) {
        const Track& track = tracks_[index];
        const double value = progress == 1 ? track.to : track.from + (track.to - track.from) * progress;
        if (!track.property)
            call(track.apply, value);
        else if (target)
            target->set(*track.property, value);
    }
}

void Tween::advanceAll(double seconds)
{
    // A copy, since callbacks may start tweens and so grow `active`; those move from the next call
    // on.
    for (const auto& entry : std::vector(active)) {
        if (entry->running_ && !Faults::guard("tween", [&] { entry->advance(seconds); }))
            entry->cancel();
    }
    std::erase_if(active, [](const Ref<Tween>& entry) { return !entry->running_; });
}

bool Tween::anyMoving()
{
    return std::ranges::any_of(active, [](const Ref<Tween>& entry) {
        const auto target = entry->target_.lock();
        // Delayed calls have no tracks, so they do not count as moving; nor do tweens still in
        // their delay or on a target that is not shown.
        return !entry->tracks_.empty() && entry->time_ >= 0 && (!target || target->isShown());
    });
}

Ref<Tween> tween(const Ref<Node>& target, double seconds, Ease ease)
{
    return active.emplace_back(make<Tween>(target, seconds, ease));
}

Ref<Tween> delayedCall(double seconds, std::function<void()> callback)
{
    // With no tracks, the duration is simply the wait. Even for 0 seconds the call comes in the
    // next advanceAll(), not here.
    const auto pending = tween({}, seconds);
    pending->onComplete(std::move(callback));
    return pending;
}

void removeTweens(const Ref<Node>& target)
{
    for (const auto& entry : std::vector(active)) {
        // Without the test for null, tweens that have no target, or have lost it, would match an
        // empty `target`.
        if (target && entry->target_.lock() == target)
            entry->cancel();
    }
}

bool isTweening(const Ref<Node>& target)
{
    return target && std::ranges::any_of(active, [&](const Ref<Tween>& entry) {
        return entry->running_ && entry->target_.lock() == target;
    });
}

} // namespace vaq
