/*
 * Keeps a node moving by chaining tweens, each of which starts the next when it completes, or by
 * replaying a timeline. Slides alternate `pass` and `rest`, shakes repeat `leg` with the sign
 * turned, and both stop chaining once their weakly held node is gone. The breath instead loops a
 * keyframe timeline driven by the node.
 */
#include "ui/motion/Motions.h"

#include "display/Tween.h"

namespace vaq {
namespace {
constexpr double kSlideOffset = 80;
constexpr double kSlideSeconds = 1;
constexpr double kSlidePause = 0.3;
constexpr double kShakeOffset = 15;
constexpr double kShakeSeconds = 0.7;
constexpr double kBreathScale = 1.2;
} // namespace

MoveMotion::MoveMotion(const Ref<Node>& disp, bool isV, bool isClockWise)
    : disp_(disp)
    , home_(disp->position())
{
    if (isV)
        moveV(isClockWise);
    else
        moveH(isClockWise);
}

void MoveMotion::pass(Point direction)
{
    const Ref<Node> disp = disp_.lock();
    if (!disp)
        return;
    // Measured from `home_`, not the current place, so passes do not drift: a node at x = 100
    // sliding right goes from 20 to 180 each time.
    const Point goal = home_ + direction * kSlideOffset;
    disp->setVisible(true);
    disp->setPosition(home_ - direction * kSlideOffset);
    tween(disp, kSlideSeconds, Ease::InOut)->moveTo(goal.x, goal.y).onComplete(then([=, this] { rest(direction); }));
}

// The pause is a tween of the node too, so that removing its tweens ends the slide at any moment.
void MoveMotion::rest(Point direction)
{
    if (const Ref<Node> disp = disp_.lock()) {
        disp->setVisible(false);
        tween(disp, kSlidePause)->onComplete(then([=, this] { pass(direction); }));
    }
}

ShakeMotion::ShakeMotion(const Ref<Node>& disp, bool isV)
{
    if (isV)
        shakeV(disp);
    else
        shakeH(disp);
}

void ShakeMotion::leg(const Weak<Node>& disp, Property axis, double sign)
{
    if (const Ref<Node> node = disp.lock()) {
        tween(node, kShakeSeconds, Ease::InOut)
            ->to(axis, node->get(axis) + sign * kShakeOffset)
            .onComplete(then([=, this] { leg(disp, axis, -sign); }));
    }
}

BreathControl::BreathControl(const Ref<Node>& display)
    : display_(display)
{
    centerDisplay();
    const auto scaled = [](int t, double scale) { return Frame{.t = t, .scaleX = scale, .scaleY = scale}; };
    // Grows for 15 frames, shrinks for 5, then holds scale 1 for 10 more before `over` replays it;
    // the last keyframe makes that rest.
    timeline_.addTween(0, display, {scaled(0, 1), scaled(15, kBreathScale), scaled(20, 1), scaled(30, 1)});
    timeline_.over.connect(&timeline_, &Timeline::replay);
    timeline_.driveBy(display.get());
}

} // namespace vaq
