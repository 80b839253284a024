/*
 * Keeps one record for each touch that is down, with the nodes that still follow it. begin() takes
 * the path from the target upwards, and follow() passes each later phase along it. A node leaves
 * the path just before it is told Ended or Cancelled, so it gets no second ending.
 */
#include "display/TouchRouter.h"

#include "base/Faults.h"
#include "display/Sprite.h"

namespace vaq {
namespace {

bool isOutOfReach(const Node& node)
{
    return !node.isOnStage() || !node.touchable() || (node.parent() && isOutOfReach(*node.parent()));
}

bool always(const Node&)
{
    return true;
}

void notify(const Ref<Node>& node, TouchEvent& event)
{
    if (!node->hasTouchListeners())
        return;
    event.currentTarget = node;
    Faults::guard("touch", [&] {
        node->touched.emitUntil([&] { return event.stopped; }, event);
        if (event.isTap() && !event.stopped)
            node->tapped.emit();
    });
}

} // namespace

void TouchRouter::begin(int id, const Ref<Node>& target, Point position)
{
    // If the id is still down, its old touch is cancelled first, so the nodes that saw it begin
    // are told of its end.
    follow(id, TouchPhase::Cancelled, position);
    fingers_[id] =
        std::make_shared<Finger>(Finger{{.id = id, .start = position, .target = target}, target->bubblePath()});
    follow(id, TouchPhase::Began, position);
}

void TouchRouter::follow(int id, TouchPhase phase, Point position)
{
    const auto found = fingers_.find(id);
    if (found == fingers_.end())
        return;
    const auto finger = found->second;
    finger->event.phase = phase;
    finger->event.position = position;
    const bool isOver = finger->event.ended() || finger->event.cancelled();
    // Removed before any listener runs: isDown() is false by then, and a new touch that a listener
    // begins under this id is not erased with the old one. The shared pointer keeps the finger
    // alive meanwhile.
    if (isOver)
        fingers_.erase(found);

    if (phase != TouchPhase::Cancelled) {
        cancelWhere(*finger, isOutOfReach);
        deliver(*finger);
    }
    // After an Ended, these are the nodes it did not reach because a listener stopped it.
    if (isOver)
        cancelWhere(*finger, always);
}

void TouchRouter::cancelAll()
{
    for (const auto& [id, finger] : std::exchange(fingers_, {}))
        cancelWhere(*finger, always);
}

void TouchRouter::deliver(Finger& finger)
{
    // A copy, so that stop() and stopBubbling() last for this one event; the scroller alone is
    // carried over to later ones.
    TouchEvent event = finger.event;
    for (const auto& node : std::vector(finger.path)) {
        if (event.ended())
            std::erase(finger.path, node);
        notify(node, event);
        if (event.stopped || !event.bubbles)
            break;
    }
    if (event.scroller && !finger.event.scroller) {
        finger.event.scroller = event.scroller;
        cancelWhere(finger, [&](const Node& node) { return !event.scroller->isInside(node); });
    }
}

void TouchRouter::cancelWhere(Finger& finger, const std::function<bool(const Node&)>& leaves)
{
    for (const auto& node : std::vector(finger.path)) {
        if (!leaves(*node) || std::erase(finger.path, node) == 0)
            continue;
        TouchEvent event = finger.event;
        event.phase = TouchPhase::Cancelled;
        notify(node, event);
    }
}

} // namespace vaq
