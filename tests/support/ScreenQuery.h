// Questions about what is on the stage, answered as a player would: by name, by text and through the real hit test.
#pragma once

#include "display/Scroller.h"
#include "display/TextField.h"

namespace vaq::test {

// Every node that is visible along with its containers, bottom first.
std::vector<Ref<Node>> shownNodes();
// "BagView/child_1/btn_use": each step is a node's name or class, and containers between the steps may be left out.
std::vector<Ref<Node>> nodesAtPath(std::string_view path);
// Text fields on the screen, or in a scroller that is. Those under a pop-up count.
std::vector<Ref<TextField>> shownTexts();
// The fields with exactly this text or, when there are none, those that contain it.
std::vector<Ref<Node>> nodesWithText(std::string_view text);

// On the stage: the letters of a text, the bounds of anything else.
Rect aimArea(const Ref<Node>& node);
// A point of the node that is in view and that nothing else covers.
std::optional<Point> touchPoint(const Ref<Node>& node);
// The outermost scroller that the player would have to drag to bring the node's middle into view.
Ref<Scroller> scrollerHiding(const Ref<Node>& node);
// What the screen's edges and the containers' clips leave of `area`.
Rect inView(const Ref<Node>& node, Rect area);

// The shown nodes as an indented tree, with their places and texts.
std::string describeScreen();

} // namespace vaq::test
