/*
 * Clips a picture to the part that stands for a fraction. setBack puts the bar in the picture's
 * place and records the picture's size as the full area. setFraction then sets the clip through
 * the virtual stored and shownPart, which subclasses override to change the kept value or the side
 * shown.
 */
#include "ui/widgets/Progress.h"

namespace vaq {
namespace {
constexpr double kSliver = 2;
} // namespace

void Progress::setBack(const Ref<Node>& display)
{
    const Ref<Sprite> group = display->parent();
    setName(display->name());
    setPosition(display->position());
    group->addChildAt(this, group->childIndex(display));
    display->setPosition(0, 0);
    // The bar's own addChild throws, so the base's is called by name.
    Sprite::addChild(display);
    full_ = {0, 0, display->width(), display->height()};
    setClipRect(full_);
}

void Progress::setFraction(double position)
{
    position_ = stored(position);
    setClipRect(shownPart(full_));
}

void Progress::addChild(const Ref<Node>&)
{
    throw std::logic_error("Progress不能够添加子对象!");
}

void Progress::addChildAt(const Ref<Node>&, int)
{
    throw std::logic_error("Progress不能够添加子对象！");
}

double Progress::shownLength(double fullLength) const
{
    // No upper bound: a clip beyond the picture shows all of it. NaN gives the sliver.
    return std::max(kSliver, position_ * fullLength);
}

Rect Progress::shownPart(const Rect& full) const
{
    return {0, 0, shownLength(full.width), full.height};
}

Rect VProgress::shownPart(const Rect& full) const
{
    return {0, 0, full.width, shownLength(full.height)};
}

double VProgressUp::stored(double position) const
{
    return position < 0 ? 0 : position;
}

Rect VProgressUp::shownPart(const Rect& full) const
{
    const double height = shownLength(full.height);
    // At 0.25 of a height of 100 the clip is 25 high and starts at 75.
    return {0, full.height - height, full.width, height};
}

} // namespace vaq
