/*
 * Moves its children by a child offset, the negative of the scroll position. A touch becomes a
 * drag once it has travelled far enough, and its release may start a glide; the wheel and
 * scrollTo() glide as well. Drags and glides step through moveTo(), which remembers the wanted
 * place and shows the part of it that is in range. keepInRange() checks that place against content
 * and box in each frame, because either may change without a scroll.
 */
#include "display/Scroller.h"

#include "display/Painter.h"
#include "display/Texture.h"
#include "display/Tween.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace vaq {
namespace {

// Distances are design units, speeds units a second.
constexpr double kFlingSeconds = 1;
constexpr double kMinFlingSpeed = 120;
constexpr double kMaxFlingSpeed = 6000;
// A finger that rested this long before it lifted throws nothing.
constexpr std::int64_t kRestMs = 100;
// Speed is measured over at least this long, so that two events in quick succession don't divide a
// small step by almost no time.
constexpr std::int64_t kSpeedSampleMs = 15;
// A touch on a fling that has this far to go stops it, and presses nothing.
constexpr double kCatchDistance = 20;
constexpr double kWheelStep = 110;
constexpr double kWheelSeconds = 0.2;
constexpr double kThumbWidth = 5;
constexpr double kMinThumbLength = 30;

} // namespace

Scroller::Scroller(double width, double height, Axes axes)
    : Boxed(width, height)
    , axes_(axes)
{
    setClip(box());
    touched.connect(this, &Scroller::onTouch);
    // Children come, go and change size without telling their container.
    enterFrame.connect(this, &Scroller::keepInRange);
}

Scroller::~Scroller() = default;

// Only a glide is stopped: a drag under way goes on from the new position with its next move.
void Scroller::setScroll(double x, double y)
{
    stopScrolling();
    moveTo({x, y});
}

void Scroller::scrollTo(double x, double y, double seconds)
{
    glide(clamped({x, y}), seconds, false);
}

void Scroller::stopScrolling()
{
    // The member is emptied before the cancel, so anything that runs from it already finds no
    // glide.
    if (const auto running = std::exchange(glide_, {}))
        running->cancel();
}

bool Scroller::isScrolling() const
{
    return (drag_ && drag_->scrolling) || (glide_ && glide_->isRunning());
}

Point Scroller::contentSize() const
{
    // Starting from zero, content that lies wholly left of or above the origin adds nothing to the
    // range.
    Point size;
    for (const auto& child : children()) {
        if (!child->visible())
            continue;
        const Rect bounds = child->bounds();
        size = {std::max(size.x, bounds.right()), std::max(size.y, bounds.bottom())};
    }
    return size;
}

Point Scroller::maxScroll() const
{
    const Point size = contentSize();
    return {std::max(size.x - box().width, 0.0), std::max(size.y - box().height, 0.0)};
}

Point Scroller::playerRange() const
{
    const Point max = maxScroll();
    const auto allows = [&](Axes axis) { return axes_ == axis || axes_ == Axes::Both; };
    return {allows(Axes::Horizontal) ? max.x : 0, allows(Axes::Vertical) ? max.y : 0};
}

Point Scroller::clamped(Point position) const
{
    return clampedWithin(position, contentSize());
}

Point Scroller::clampedWithin(Point position, Point content) const
{
    const Point max{std::max(content.x - box().width, 0.0), std::max(content.y - box().height, 0.0)};
    // With content 500 and box 300 the maximum is 200: 250 becomes 200, and -10 becomes 0.
    return {position.x > 0 ? std::min(position.x, max.x) : 0, position.y > 0 ? std::min(position.y, max.y) : 0};
}

void Scroller::moveTo(Point position)
{
    // Kept without the upper limit: 250 set where the maximum is 200 shows 200, and shows 250 once
    // the box has shrunk by 50.
    wanted_ = {std::max(position.x, 0.0), std::max(position.y, 0.0)};
    wantedContent_ = contentSize();
    showPlace(clampedWithin(position, wantedContent_));
}

void Scroller::showPlace(Point inRange)
{
    const Point offset = Point{} - inRange;
    if (offset == childOffset())
        return;
    setChildOffset(offset);
    onScrolled();
}

// Content that has become shorter takes the view along, and the view then stays there, also when the box changed in
// the same frame. After a change of the box alone, which a fitting may follow with changes of the content, the view
// goes back to as much of its place as there is room for.
void Scroller::keepInRange()
{
    const bool resized = std::exchange(resized_, false);
    // At the start there is nothing to measure, which is most scrollers in most frames.
    if (!resized && scroll() == Point{} && wanted_ == Point{})
        return;
    const Point content = contentSize();
    const Point inRange = clampedWithin(wanted_, content);
    // Judged for each axis apart: content cut from 1000 to 400 in a box of 300 turns a wanted 600
    // into 100, and later growth doesn't bring 600 back.
    if (content.x < wantedContent_.x)
        wanted_.x = inRange.x;
    if (content.y < wantedContent_.y)
        wanted_.y = inRange.y;
    wantedContent_ = content;
    if (resized)
        return showPlace(clampedWithin(wanted_, content));
    if (const Point shown = clampedWithin(scroll(), content); shown != scroll())
        moveTo(shown);
}

// Call it once the content has its new size, since the clamping measures it. The drag's sample
// moves too, or the jump would count as speed; the remembered size moves so that a row that shrank
// isn't taken for a loss of content by keepInRange().
void Scroller::followContent(Point distance)
{
    glideFrom_ = glideFrom_ + distance;
    glideGoal_ = glideGoal_ + distance;
    if (drag_)
        drag_->sampled = drag_->sampled + distance;
    wanted_ = wanted_ + distance;
    wantedContent_ = wantedContent_ + distance;
    setChildOffset(Point{} - clamped(scroll() + distance));
}

void Scroller::onResized()
{
    setClip(box());
    resized_ = true;
    keepInRange();
    // The next frame looks again, once the content has followed the box.
    resized_ = true;
}

void Scroller::setThumb(Ref<Texture> texture)
{
    thumb_ = std::move(texture);
}

bool Scroller::turnWheel(double notches)
{
    const Point range = playerRange();
    if (range == Point{})
        return false;
    const Point step = range.y > 0 ? Point{0, kWheelStep} : Point{kWheelStep, 0};
    // Counting from the goal lets quick notches add up: a second one during a glide from 0 to 110
    // aims at 220.
    const Point from = glide_ && glide_->isRunning() ? glideGoal_ : scroll();
    glide(clamped(from + step * notches), kWheelSeconds, true);
    return true;
}

void Scroller::glide(Point goal, double seconds, bool thrown)
{
    stopScrolling();
    glideFrom_ = scroll();
    glideGoal_ = goal;
    thrown_ = thrown;
    glide_ = tween(this, seconds, thrown ? Ease::Out : Ease::InOut);
    // Start and goal are read at each step, not captured, so that followContent() can shift a
    // running glide. From 0 to 100 at ratio 0.25 gives 100 - 100 * 0.75 = 25.
    glide_->value(0, 1, then([this](double ratio) { moveTo(glideGoal_ + (glideFrom_ - glideGoal_) * (1 - ratio)); }));
    glide_->onComplete(then(&Scroller::endScroll));
}

void Scroller::endScroll()
{
    invalidate(); // the thumb goes
    scrollEnded.emit();
}

Node* Scroller::hitTest(Point local)
{
    Node* hit = Sprite::hitTest(local);
    // A touch between the children lands on the scroller itself, so a drag can start there too.
    return hit || !box().contains(local) ? hit : this;
}

void Scroller::onTouch(TouchEvent& event)
{
    // A second finger can't replace one that is already scrolling, but it does replace one that
    // has only touched.
    if (event.began() && !(drag_ && drag_->scrolling)) {
        drag_ = Drag{event.id};
        // The new drag isn't scrolling yet, so isScrolling() speaks of the glide here. One started
        // by scrollTo() isn't caught, as thrown_ is false.
        if (!event.scroller && isScrolling() && thrown_ && (glideGoal_ - scroll()).length() > kCatchDistance)
            takeOver(event);
    } else if (!drag_ || drag_->touchId != event.id) {
        return;
    } else if (event.moved()) {
        follow(event);
    } else if (const Drag drag = *std::exchange(drag_, {}); drag.scrolling) {
        const bool thrown = event.ended() && Clock::now() - drag.sampledAt < kRestMs;
        fling(thrown ? drag.velocity : Point{});
    }
}

void Scroller::takeOver(TouchEvent& event)
{
    stopScrolling();
    event.scroller = this;
    // The drag starts from where the finger is now, so the distance that it took to become a
    // scroll causes no jump.
    drag_ = Drag{.touchId = event.id,
        .last = stageToLocal(event.position),
        .sampled = scroll(),
        .sampledAt = Clock::now(),
        .scrolling = true};
}

void Scroller::follow(TouchEvent& event)
{
    const Point range = playerRange();
    if (!drag_->scrolling) {
        const Point travel = event.position - event.start;
        // The main direction decides: a sideways drag over a vertical list is left for another
        // scroller to claim.
        const double rangeThatWay = std::abs(travel.x) > std::abs(travel.y) ? range.x : range.y;
        if (!event.scroller && travel.length() >= TouchEvent::kTapDistance && rangeThatWay > 0)
            takeOver(event);
        return;
    }
    const Point here = stageToLocal(event.position);
    const Point pull = std::exchange(drag_->last, here) - here;
    if (const std::int64_t elapsed = Clock::now() - drag_->sampledAt; elapsed >= kSpeedSampleMs) {
        // Taken from the scroll position, not the finger, so pulling against the end of the range
        // gives no speed. 30 units in 20 ms make 1500 a second.
        drag_->velocity = (scroll() - drag_->sampled) * (1000.0 / static_cast<double>(elapsed));
        drag_->sampled = scroll();
        drag_->sampledAt = Clock::now();
    }
    moveTo(scroll() + Point{range.x > 0 ? pull.x : 0, range.y > 0 ? pull.y : 0});
}

void Scroller::fling(Point velocity)
{
    const double speed = std::min(velocity.length(), kMaxFlingSpeed);
    // Also keeps a zero velocity, as after a rest or a cancelled touch, from the divisions below.
    if (speed < kMinFlingSpeed)
        return endScroll();
    // Easing out starts at three times the average speed.
    const Point way = velocity * (speed / velocity.length() * kFlingSeconds / 3);
    const Point goal = clamped(scroll() + way);
    // A way cut short by the range takes proportionally less time, which keeps the starting speed:
    // 1500 a second goes 500 units in 1 s, or 200 in 0.4 s.
    glide(goal, kFlingSeconds * (goal - scroll()).length() / way.length(), true);
}

void Scroller::draw(Painter& painter)
{
    Sprite::draw(painter);
    const double max = thumb_ && isScrolling() ? maxScrollY() : 0;
    if (max <= 0)
        return;
    const double window = box().height;
    // The thumb's share of the window is the window's share of the content: window 300 and maximum
    // 600 give 100. It then travels the remaining 200, reaching the bottom at scroll 600.
    const double length = std::max(window * window / (window + max), kMinThumbLength);
    painter.drawTexture(*thumb_, {box().width - kThumbWidth, (window - length) * scrollY() / max, kThumbWidth, length});
}

} // namespace vaq
