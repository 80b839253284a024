// What screens do to the named parts of their layout: copy a template, add a scroller, make room on a tall view.
#pragma once

#include "display/Scroller.h"
#include "ui/layout/UI.h"

namespace vaq {

using PartNames = std::initializer_list<std::string_view>;

/// The group of that name, hidden, to be copied for each row.
Ref<UI> takeTemplate(const Ref<Sprite>& group, std::string_view name);
/// A copy of the template, on top of `parent`'s children.
Ref<UI> addCopy(const Ref<Sprite>& parent, const Ref<UI>& pattern, Point place = {});
/// An empty scroller named "list".
Ref<Scroller> addScroller(const Ref<Sprite>& group, const Rect& area, Axes axes = Axes::Vertical);

void setPartsVisible(const Ref<Sprite>& group, PartNames names, bool visible);

// For onResize, as a rule with extraHeight() or a share of it. The fitting that runs them puts them back before it
// fits again (ui/layout/Fitting.h).
void moveDown(const Ref<Sprite>& group, PartNames names, double distance);
void lengthen(const Ref<Sprite>& group, PartNames names, double distance);
void moveDown(const Ref<Node>& part, double distance);
void lengthen(const Ref<Node>& part, double distance);
/// For a tall backdrop: its lower edge goes to the lower edge of the stage.
void alignToBottom(const Ref<Node>& backdrop);
/// For a group of about the design height: it sits halfway down the room that a tall view adds.
void centreInViewHeight(const Ref<Node>& group);

} // namespace vaq
