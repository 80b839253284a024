#include "ui/layout/Parts.h"

#include "core/Global.h"
#include "ui/ViewBase.h"
#include "ui/layout/Fitting.h"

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
        moveDown(group->child(name), distance);
}

void lengthen(const Ref<Sprite>& group, PartNames names, double distance)
{
    for (const std::string_view name : names)
        lengthen(group->child(name), distance);
}

void moveDown(const Ref<Node>& part, double distance)
{
    Fitting::moveDown(*part, distance);
}

void lengthen(const Ref<Node>& part, double distance)
{
    Fitting::lengthen(*part, distance);
}

void alignToBottom(const Ref<Node>& backdrop)
{
    const ViewManager& view = *Global::viewManager;
    backdrop->setY(view.viewHeight + view.bottomMargin() - backdrop->height());
}

void centreInViewHeight(const Ref<Node>& group)
{
    group->setY(extraHeight() / 2);
}

} // namespace vaq
