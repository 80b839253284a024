/*
 * Draws and animates the guide's pieces and decides which touches its mask takes. Patch answers
 * hit tests from the bounds of an image that is invisible outside debugging, WaveAnim loops two
 * tweened rings on one timeline, and BubbleLayer clones bubbles out of a layout and stops their
 * motions before dropping them.
 */
#include "ui/guide/GuideVisuals.h"

#include "core/Config.h"
#include "core/ViewUtil.h"
#include "display/Tween.h"
#include "ui/cells/CellArt.h"
#include "ui/motion/Motions.h"

namespace vaq {
namespace {
constexpr double kFirstPatchSide = 100;
constexpr double kDebugAlpha = 0.5;
constexpr int kSecondRingFrame = 7;

Frame ringAt(int t, double side, double alpha)
{
    return {.t = t, .width = side, .height = side, .alpha = alpha};
}

// Unlike `Rect::contains`, all four edges: the ring of a square hole reaches them, and a touch on them must pass.
bool inHole(const Rect& hole, Point p)
{
    return p.x >= hole.x && p.x <= hole.right() && p.y >= hole.y && p.y <= hole.bottom();
}
} // namespace

Patch::Patch()
    : area_(add<Image>(embedTexture("imgBlack")))
{
    area_->setAlpha(Config::enableGuideDebug ? kDebugAlpha : 0);
    setSize(kFirstPatchSide, kFirstPatchSide);
}

void Patch::setSize(double w, double h)
{
    ImageUtil::setImageSize(area_, w, h);
}

// Returning itself takes the touch; null lets it through to what lies below. With a ring of 100 to
// 200, a point in the hole at distance 150 passes, while one at 50 is taken.
Node* Patch::hitTest(Point local)
{
    if (!isActive || !inHole(area_->bounds(), local))
        return this;
    if (!ring_)
        return nullptr;
    const double distance = (local - ring_->centre).length();
    return distance >= ring_->inner && distance <= ring_->outer ? nullptr : this;
}

WaveAnim::WaveAnim(const Ref<Image>& display)
{
    int start = 0;
    for (const Ref<Image>& ring : {display, make<Image>(display->texture())}) {
        addChild(ring);
        ring->centerPivot();
        ring->setPosition(0, 0);
        ring->setAlpha(0);
        // The exchange yields 0 for the first ring and 7 for the second, so the second pulse
        // trails the first by 7 frames.
        timeline_.addTween(
            std::exchange(start, kSecondRingFrame), ring, {ringAt(0, 45, 0.3), ringAt(5, 69, 1), ringAt(15, 132, 0)});
    }
    // Restarts the timeline at each end, so the pulse goes on until stop.
    timeline_.over.connect(&timeline_, &Timeline::replay);
    timeline_.driveBy(this);
}

HelpBubble::HelpBubble(const Ref<UI>& view, bool isArrowV)
    : arrow_(view->findChild("arrow"))
    , hand_(view->findChild("hand"))
{
    setName(view->name());
    view->setPosition(0, 0);
    addChild(view);
    if (arrow_)
        make<ShakeMotion>(arrow_, isArrowV);
    if (hand_)
        make<MoveMotion>(hand_, false, false);
}

void HelpBubble::removeMotion()
{
    // Either may be null, since a layout group can lack an arrow or a hand.
    for (const Ref<Node>& part : {arrow_, hand_}) {
        if (part)
            removeTweens(part);
    }
}

// A copy, so that the layout keeps the group for another player's guide in the same run.
Ref<HelpBubble> BubbleLayer::addBubble(const UI& layout, const std::string& name, bool isArrowV, Point place)
{
    const auto group = layout.findChild<UI>(name);
    if (!group)
        return nullptr;
    const Ref<UI> copy = group->clone();
    copy->setName(name);
    const auto bubble = add<HelpBubble>(copy, isArrowV);
    bubble->setPosition(place);
    return bubble;
}

void BubbleLayer::clear()
{
    // Relies on the children being HelpBubbles, as addBubble makes them, and stops their tweens
    // before they are detached.
    for (const Ref<Node>& bubble : children())
        bubble.as<HelpBubble>()->removeMotion();
    removeChildren();
}

} // namespace vaq
