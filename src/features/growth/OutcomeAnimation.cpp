/*
 * Plays a keyframed pop-up that removes itself when its timeline is over. showUI() centres the
 * view, has the subclass add its tracks and ties the timeline to the view; show() then only
 * replays it, so tracks are not added again for a later showing.
 */
#include "features/growth/OutcomeAnimation.h"

namespace vaq {
namespace {
constexpr double kFailedShift = 100;

// Alpha and y stay unset unless given, so key(6, 1.5) states nothing but a time and a scale.
Frame key(int t, double scale, std::optional<double> alpha = {}, std::optional<double> y = {})
{
    return {.t = t, .y = y, .scaleX = scale, .scaleY = scale, .alpha = alpha};
}

Frame shown(Frame frame, bool visible = true)
{
    frame.visible = visible ? 1 : 0;
    return frame;
}
} // namespace

void OutcomeAnimation::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->centerPopUp(this);
    setTouchable(false);
    addTracks();
    timeline_.over.connect(this, &ViewBase::removePopUp);
    timeline_.driveBy(this);
}

void OutcomeAnimation::show(const ViewData&)
{
    timeline_.replay();
    // The tracks begin at the timeline's second step; until then the end of the last run would show.
    timeline_.advanceTime();
    timeline_.advanceTime();
}

void OutcomeAnimation::addCentered(const char* part, std::vector<Frame> frames)
{
    // The pivot is centred before the track runs, or the part would scale about some other point.
    skin->child(part)->centerPivot();
    timeline_.addTween(0, skin->child(part), std::move(frames));
}

void SuccessAnimation::addTracks()
{
    addCentered("glow", {key(0, 0.5, 1), key(6, 1.5), key(11, 1), key(24, 0.5, 0)});
    addCentered("star", {key(0, 0.3, 1), key(3, 0.8), key(4, 1.2), key(11, 1.2), key(24, 0.5, 0.2)});
    // The word's y is given only at its two ends, 250 at 0 and 130 at 40, while scale and alpha
    // have keys of their own between.
    addCentered(
        "groupWord", {key(0, 0.2, 0, 250), key(4, 1.2, 1), key(7, 1), key(9, 0.8), key(25, 0.8), key(40, 0.8, 0, 130)});
}

void FailedAnimation::addTracks()
{
    skin->moveBy(kFailedShift, 0);
    // The line and the star are hidden at 0 and turn visible at 4, just as the word lands at y
    // 101; the glow follows at 6.
    addCentered("line", {shown(key(0, 1, 1), false), shown(key(4, 1)), key(6, 1.5, 1), key(8, 2, 1), key(12, 3, 0)});
    addCentered("glow", {shown(key(0, 1), false), shown(key(6, 1, 0.3)), key(8, 2, 1), key(14, 2.5, 0.3)});
    addCentered("star",
        {shown(key(0, 1), false), shown(key(4, 0.2, 0.2)), key(6, 1, 0.8), key(8, 0.8, 1), key(11, 0.5, 0.5),
            key(18, 0.1, 0)});
    timeline_.addTween(0, skin->child("word"),
        {{.t = 0, .y = -289, .alpha = 0.1}, {.t = 4, .y = 101, .alpha = 1}, {.t = 5, .y = 81}, {.t = 7, .y = 96},
            {.t = 8, .y = 84}, {.t = 9, .y = 91}});

    const auto toppling = skin->child("word/bai");
    // For an unscaled part, the move down and the pivot at its bottom edge cancel out: it looks
    // unmoved, but now turns about its lower left corner.
    toppling->moveBy(0, toppling->height());
    toppling->setPivot(0, toppling->localBounds().height);
    const auto turned = [](int t, double radians) { return Frame{.t = t, .rotation = radians}; };
    // It rests until 16, then swings to 2 radians, about 115 degrees, and rocks back and forth
    // before it ends there.
    timeline_.addTween(0, toppling,
        {turned(0, 0), turned(16, 0), turned(19, 2), turned(22, 1), turned(25, 1.8), turned(27, 1.7), turned(29, 2)});
}

} // namespace vaq
