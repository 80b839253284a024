/*
 * Shows numbers over the actors in two ways. AddNumber queues a batch, which step releases one by
 * one on later frames into the container of each number's slot. Big numbers and heals skip the
 * queue and animate at once in a container of their own. AddNumber places the slot's container
 * beside the actor, so the queued numbers only need to move up inside it.
 */
#include "features/war/field/NumberLaver.h"

#include "features/war/model/WarModel.h"
#include "features/war/play/HeroMov.h"

namespace vaq {
namespace {
constexpr int kFramesBetween = 3;
constexpr double kRiseTime = 0.8;
constexpr double kRise = 120;
constexpr double kRiseOfMany = 180; // three or more
constexpr double kRiseStep = 40;
constexpr double kGrowTime = 0.5;
constexpr double kHoldTime = 0.2;
constexpr double kHealRise = 100;
// A big number starts beside its actor, towards the middle of the field.
constexpr double kBigLeftOffset = 50;
constexpr double kBigRightOffset = -100;
} // namespace

NumberLaver::NumberLaver()
    : framesToWait_(kFramesBetween)
{
    setTouchable(false);
    // The order matters: a container's position in slots_ is the slot number used to look it up.
    for (int slot = 0; slot < WarModel::kSlotCount; ++slot) {
        slots_.push_back(add<Sprite>());
        slots_.back()->setName("numbers_" + std::to_string(slot));
    }
    bigNumbers_ = add<Sprite>();
    enterFrame.connect(this, &NumberLaver::step);
}

void NumberLaver::AddNumber(const std::vector<Ref<NumberValue>>& numbers, const HeroMov& actor)
{
    if (numbers.empty())
        return;
    if (lastBatch_)
        lastBatch_->removeChildren();
    // The first number chooses the container to place, so a batch belongs to one slot.
    lastBatch_ = slots_.at(numbers.front()->spaceIndex);
    lastBatch_->setPosition(actor.x() + (WarModel::isLeft(actor.wzIndex) ? 45 : -90), actor.y());
    // At 0 the next step only counts down to -1, and the step after it releases the first number.
    framesToWait_ = 0;

    // Four numbers rise by 180, 140, 100 and 60, two by 120 and 80, so each stops below the one
    // before.
    double rise = numbers.size() >= 3 ? kRiseOfMany : kRise;
    for (const Ref<NumberValue>& number : numbers) {
        queue_.push_back({number, rise});
        rise -= kRiseStep;
    }
}

void NumberLaver::step()
{
    if (!queue_.empty() && framesToWait_ < 0) {
        const auto [number, rise] = queue_.front();
        queue_.pop_front();
        number->setPosition(0, 0);
        slots_.at(number->spaceIndex)->addChild(number);
        tween(number, kRiseTime, Ease::InOutBack)->y(-rise).onComplete(number->then(&NumberValue::clear));
        // The countdown below makes this 2 in the same step; then come 1, 0 and -1, so a number
        // leaves on every fourth frame.
        framesToWait_ = kFramesBetween;
    }
    framesToWait_ = std::max(framesToWait_ - 1, -1);
}

void NumberLaver::playNumberMax(const Ref<NumberValue>& number, const HeroMov& actor)
{
    bigNumbers_->addChild(number);
    number->setPosition(actor.x() + (WarModel::isLeft(actor.wzIndex) ? kBigLeftOffset : kBigRightOffset), actor.y());
    number->setScale(1);
    tween(number, kGrowTime, Ease::InOutBack)->scale(2.5).onComplete([number] {
        number->setScale(2);
        delayedCall(kHoldTime, number->then(&Node::removeFromParent));
    });
}

void NumberLaver::playResume(const Ref<NumberValue>& number, const HeroMov& actor)
{
    bigNumbers_->addChild(number);
    number->setPosition(actor.position());
    number->setScale(0.6);
    tween(number, kGrowTime, Ease::InOutBack)
        ->scale(1.2)
        .y(actor.y() - kHealRise)
        .onComplete(number->then(&Node::removeFromParent));
}

void NumberLaver::clear()
{
    queue_.clear();
    // Only the contents go: slots_ and bigNumbers_ still refer to the containers, which later
    // numbers need.
    for (const Ref<Node>& container : children())
        container->asSprite()->removeChildren();
}

} // namespace vaq
