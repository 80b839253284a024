// Turns named parts of a layout group into a button, on top of that group's other parts.
#pragma once

#include "ui/widgets/ToggleTextButton.h"

namespace vaq {

Ref<ToggleTextButton> makeTextButton(
    const Ref<Sprite>& group, std::string_view label, std::string_view normal, std::string_view select = {});
/// With the press feel and the click.
Ref<ToggleButtonEffect> makeButton(
    const Ref<Sprite>& group, std::string_view normal, std::string_view select = {}, std::string_view grey = {});
/// Without them: for tabs and switches, whose screen sets `selected`.
Ref<ToggleButton> makeToggle(
    const Ref<Sprite>& group, std::string_view normal, std::string_view select = {}, std::string_view grey = {});

/// Runs a method of `owner`, or a lambda, whenever a touch that began on `node` ends, however far it moved.
template <class T, class F>
void onTouchEnd(const Ref<Node>& node, T* owner, F action)
{
    node->touched.connect(owner, [owner, action](TouchEvent& event) mutable {
        if (event.ended())
            detail::callOn(action, owner);
    });
}

} // namespace vaq
