#include "ui/layout/Parts.h"

#include "core/Global.h"
#include "display/Stage.h"
#include "ui/ViewBase.h"

namespace vaq {

Ref<UI> takeTemplate(const Ref<Sprite>& group, std::string_view name)
{
    const auto pattern = group->child<UI>(name);
    pattern->setVisible(false);
    return pattern;
}

Ref<UI> addCopy(const Ref<Sprite>& parent, const Ref<UI>& pattern, Point place)
{
    const auto copy = pattern->clone();
    copy->setPosition(place);
    parent->addChild(copy);
    return copy;
}

Ref<Scroller> addScroller(const Ref<Sprite>& group, const Rect& area, Axes axes)
{
    const auto scroller = group->add<Scroller>(area.width, area.height, axes);
    scroller->setName("list");
    scroller->setPosition(area.x, area.y);
    return scroller;
}

void setPartsVisible(const Ref<Sprite>& group, PartNames names, bool visible)
{
    for (const std::string_view name : names)
        group->child(name)->setVisible(visible);
}

void moveDown(const Ref<Sprite>& group, PartNames names, double distance)
{
    for (const std::string_view name : names)
        group->child(name)->moveBy(0, distance);
}

void lengthen(const Ref<Sprite>& group, PartNames names, double distance)
{
    for (const std::string_view name : names) {
        const auto part = group->child(name);
        part->setHeight(part->height() + distance);
    }
}

void alignToBottom(const Ref<Node>& backdrop)
{
    const ViewManager& view = *Global::viewManager;
    backdrop->setY(view.viewHeight + view.bottomMargin() - backdrop->height());
}

void keepCentredInViewHeight(const Ref<Node>& group)
{
    const auto centre = [weak = Weak<Node>(group)] {
        if (const auto node = weak.lock())
            node->setY(extraHeight() / 2);
    };
    centre();
    // Main connected first, so the view's size is the new one by then.
    Stage::instance().resized.connect(group, centre);
}

} // namespace vaq
