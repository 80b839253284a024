/*
 * Fills a deferred group with its parts, and copies groups part by part. `clone` walks the
 * children and `cloneChild` chooses the copy by type, going back into `clone` for a nested group,
 * so the copy reaches down the whole tree.
 */
#include "ui/layout/UI.h"

#include "core/Debug.h"
#include "display/Scale9Image.h"
#include "ui/layout/UIParser.h"

namespace vaq {
namespace {
Ref<Node> cloneChild(const Ref<Node>& child)
{
    if (const auto group = child.as<UI>())
        return group->clone();
    if (const auto text = child.as<TextField>()) {
        const auto copy = make<TextField>(text->box().width, text->box().height, text->text());
        copy->setFormat(text->format());
        copy->setLeading(0);
        return copy;
    }
    if (const auto image = child.as<Image>()) {
        const auto copy = make<Image>(image->texture());
        copy->setScale(image->scaleX(), image->scaleY());
        return copy;
    }
    if (const auto image = child.as<Scale9Image>())
        return make<Scale9Image>(image->textures(), image->box().width, image->box().height);
    const Node& other = *child;
    Debug::Trace("UI:cloneChild不能clone" + className(typeid(other)));
    return nullptr;
}
} // namespace

void UI::makeChildren()
{
    // The plan is taken out before the parts are made, so a call that comes back here meanwhile,
    // or a later one, finds null and adds nothing twice.
    if (const auto plan = std::exchange(plan_, nullptr))
        UIParser::makeParts(*this, plan);
}

Ref<UI> UI::clone() const
{
    const auto copy = make<UI>();
    copy->nameUI = nameUI;
    for (const Ref<Node>& each : children()) {
        // A kind that cannot be copied gives null and is left out. Name and position are set here
        // because `cloneChild` leaves them to its caller.
        if (const Ref<Node> part = cloneChild(each)) {
            part->setName(each->name());
            part->setPosition(each->position());
            copy->addChild(part);
        }
    }
    return copy;
}

} // namespace vaq
