/*
 * Looks up the named parts in a layout group, builds a button from them and adds it to that same
 * group. The parts for the selected and grey states may be left out.
 */
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
Ref<Node> optionalChild(const Ref<Sprite>& group, std::string_view name)
{
    // An empty name means the layout has no such part; the button is then given null for it.
    return name.empty() ? nullptr : group->child(name);
}
} // namespace

// The label must be a TextField of the group. There is no grey part for this kind.
Ref<ToggleTextButton> makeTextButton(
    const Ref<Sprite>& group, std::string_view label, std::string_view normal, std::string_view select)
{
    return group->add<ToggleTextButton>(
        group->child<TextField>(label), group->child(normal), optionalChild(group, select));
}

Ref<ToggleButtonEffect> makeButton(
    const Ref<Sprite>& group, std::string_view normal, std::string_view select, std::string_view grey)
{
    return group->add<ToggleButtonEffect>(
        group->child(normal), optionalChild(group, select), optionalChild(group, grey));
}

Ref<ToggleButton> makeToggle(
    const Ref<Sprite>& group, std::string_view normal, std::string_view select, std::string_view grey)
{
    return group->add<ToggleButton>(group->child(normal), optionalChild(group, select), optionalChild(group, grey));
}

} // namespace vaq
