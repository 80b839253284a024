/*
 * Decides whether a touch was a tap, in two ways that share one distance test. EventProcesstor
 * keeps a record per finger id from updateTouch to eventOver, while CheckClick keeps one begin
 * point and one click time for the whole client.
 */
#include "core/TapTests.h"

#include "platform/Clock.h"

#include <map>

namespace vaq {
namespace {
struct LiveTouch {
    Point start; ///< with the finger's id, which is used again, this tells one touch from the next
    EventParam points;
};

std::map<int, LiveTouch> liveTouches;
Point lastBeginPoint;
int64_t lastClickTime = 0;

EventParam* recordOf(const TouchEvent& event)
{
    const auto found = liveTouches.find(event.id);
    return found != liveTouches.end() && found->second.start == event.start ? &found->second.points : nullptr;
}
} // namespace

void EventProcesstor::updateTouch(const TouchEvent& event)
{
    // A listener that first hears of a touch midway starts the record at that position, so a
    // record exists for the dereference below.
    if (event.began() || !recordOf(event))
        liveTouches[event.id] = {event.start, {event.position, event.position}};
    EventParam& points = *recordOf(event);
    points.nowPoint = event.position;
    if (event.ended())
        points.endPoint = event.position;
}

bool EventProcesstor::isTouch(const TouchEvent& event)
{
    const EventParam* points = recordOf(event);
    // endPoint stays at (-1, -1) until the touch ends, so the equality holds back a touch that is
    // still under way.
    return points && points->nowPoint == points->endPoint && CheckClick::check(points->beginPoint, points->endPoint);
}

void EventProcesstor::eventOver(const TouchEvent& event)
{
    if (event.ended())
        liveTouches.erase(event.id);
}

bool CheckClick::check(Point pointA, Point pointB)
{
    return (pointA - pointB).length() < TouchEvent::kTapDistance;
}

bool CheckClick::isClick(const TouchEvent& event)
{
    if (event.began())
        lastBeginPoint = event.position;
    // A refused tap leaves lastClickTime alone: after one counted at 1000 ms, a tap at 1400 is
    // refused and one at 1500 counts.
    if (!event.ended() || !check(lastBeginPoint, event.position) || Clock::now() - lastClickTime < kRepeatGuardMs)
        return false;
    lastClickTime = Clock::now();
    return true;
}

} // namespace vaq
