/*
 * Walks the stage's tree of visible nodes and answers from it which nodes match a path or a text,
 * where a touch would reach one, and what has to be scrolled first. The searches start from the
 * same depth-first walk, and areas are given in stage coordinates, with clips and text boxes
 * mapped from those of their own node. Nothing is cached, so an answer holds for the stage as it
 * is at the call.
 */
#include "tests/support/ScreenQuery.h"

#include "base/Text.h"
#include "display/Image.h"
#include "display/Stage.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq::test {
namespace {

// A container comes before its children, and a hidden child leaves out all that is in it. The
// container passed in is not visited itself.
void visitShown(Node& container, int depth, const std::function<void(const Ref<Node>&, int)>& visit)
{
    if (!container.asSprite())
        return;
    for (const auto& child : container.asSprite()->children()) {
        if (!child->visible())
            continue;
        visit(child, depth);
        visitShown(*child, depth + 1, visit);
    }
}

bool isCalled(const Node& node, const std::string& step)
{
    return node.name() == step || className(typeid(node)) == step;
}

// One container with alpha 0 is enough to hide all it holds.
bool isTransparent(const Node& node)
{
    return node.alpha() == 0 || (node.parent() && isTransparent(*node.parent()));
}

// Its index in each container, from the top down: nodes are drawn in the order of these lists.
std::vector<int> drawingOrder(const Ref<Node>& node)
{
    std::vector<int> order;
    for (const auto& step : node->bubblePath()) {
        if (step->parent())
            order.insert(order.begin(), step->parent()->childIndex(step));
    }
    return order;
}

// What lies over a node does not cover it when both belong to one control: a cell's frame, an invisible touch area.
bool covers(const Ref<Node>& hit, const Ref<Node>& node)
{
    // The orders are compared number by number: {0, 2, 5} comes before {0, 3}, and a container
    // before its own children.
    if (hit->isInside(*node) || drawingOrder(hit) < drawingOrder(node))
        return false;
    if (hit->alpha() == 0 && node->isInside(*hit->parent()))
        return false;
    // The nearest listener above the hit stands for its control, and the node is covered unless it
    // belongs to that control too. Listeners that hold the stage itself are passed over, since
    // every node on it is inside them.
    for (const auto& listener : hit->bubblePath()) {
        if (listener->hasTouchListeners() && !Stage::instance().isInside(*listener))
            return !node->isInside(*listener);
    }
    // With no such listener, only nodes of the same container count as one control.
    return hit->parent() != node->parent();
}

std::string describe(const Ref<Node>& node)
{
    const Rect area = node->stageBounds();
    std::string line = fmt::format("{} {} ({:.0f},{:.0f} {:.0f}x{:.0f})", className(typeid(*node.get())), node->name(),
        area.x, area.y, area.width, area.height);
    if (const auto field = node.as<TextField>())
        line += " \"" + field->text() + "\"";
    if (const auto image = node.as<Image>(); image && image->texture())
        line += " [" + image->texture()->name() + "]";
    if (node->hasTouchListeners())
        line += node->touchable() ? " listens" : " disabled";
    if (node->filter() == Filter::Grey)
        line += " grey";
    if (node->alpha() < 1)
        line += fmt::format(" alpha {:.2f}", node->alpha());
    return line;
}

} // namespace

std::vector<Ref<Node>> shownNodes()
{
    std::vector<Ref<Node>> nodes;
    visitShown(Stage::instance().screen(), 0, [&](const Ref<Node>& node, int) { nodes.push_back(node); });
    return nodes;
}

std::vector<Ref<Node>> nodesAtPath(std::string_view path)
{
    const auto steps = split(path, "/");
    auto nodes = shownNodes();
    std::erase_if(nodes, [&](const Ref<Node>& node) {
        if (!isCalled(*node, steps.back()))
            return true;
        // For the path A/B/C in a chain of A, X, B and C, the node matches C, B moves the step on
        // to A, X changes nothing and A uses up the steps. Taking the nearest match for each step
        // leaves the most containers for the rest.
        auto step = std::next(steps.rbegin());
        for (const Node* above = node->parent(); above && step != steps.rend(); above = above->parent())
            step += isCalled(*above, *step);
        return step != steps.rend();
    });
    return nodes;
}

std::vector<Ref<TextField>> shownTexts()
{
    std::vector<Ref<TextField>> fields;
    for (const auto& node : shownNodes()) {
        const auto field = node.as<TextField>();
        if (!field || field->text().empty() || isTransparent(*field))
            continue;
        // A field scrolled out of view counts as long as a scroller could bring it back.
        if (!inView(field, field->stageBounds()).isEmpty() || scrollerHiding(field))
            fields.push_back(field);
    }
    return fields;
}

std::vector<Ref<Node>> nodesWithText(std::string_view text)
{
    std::vector<Ref<Node>> exact;
    std::vector<Ref<Node>> partial;
    for (const auto& field : shownTexts()) {
        if (contains(field->text(), text))
            (field->text() == text ? exact : partial).push_back(field);
    }
    return exact.empty() ? partial : exact;
}

Rect aimArea(const Ref<Node>& node)
{
    const auto field = node.as<TextField>();
    if (field && !field->text().empty())
        return field->stageTransform().mapRect(field->textBounds().intersected(field->box()));
    return node->stageBounds();
}

Rect inView(const Ref<Node>& node, Rect area)
{
    for (const Sprite* above = node->parent(); above; above = above->parent()) {
        if (above->clip())
            area = area.intersected(above->stageTransform().mapRect(*above->clip()));
    }
    return area.intersected(Stage::instance().stageBounds());
}

std::optional<Point> touchPoint(const Ref<Node>& node)
{
    const Rect area = inView(node, aimArea(node));
    if (!node->isShown() || area.isEmpty())
        return {};
    // A point at which the node itself is hit is better than one where the touch falls through it.
    std::optional<Point> uncovered;
    // Tries the middle first, then the quarters: an area at 100 that is 40 wide gives 120, 110 and
    // 130 across.
    for (const double down : {0.5, 0.25, 0.75}) {
        for (const double across : {0.5, 0.25, 0.75}) {
            const Point point{area.x + across * area.width, area.y + down * area.height};
            const auto hit = Stage::instance().nodeAt(point);
            // For a node that is no Sprite an uncovered point will do at once; for a Sprite it is
            // only kept, in case a later point hits the Sprite or its content.
            if (hit->isInside(*node) || (!node->asSprite() && !covers(hit, node)))
                return point;
            if (!uncovered && !covers(hit, node))
                uncovered = point;
        }
    }
    return uncovered;
}

Ref<Scroller> scrollerHiding(const Ref<Node>& node)
{
    Ref<Scroller> outermost;
    Ref<Node> inner = node;
    for (Sprite* above = node->parent(); above; above = above->parent()) {
        const auto scroller = Ref<Node>(above).as<Scroller>();
        if (!scroller)
            continue;
        // Once a scroller is found it takes the node's place, so an outer one is judged by where
        // the inner one lies.
        const Point middle = scroller->stageToLocal(aimArea(inner).center());
        const Rect& box = scroller->box();
        const bool offSideways = middle.x < 0 || middle.x >= box.width;
        const bool offUpOrDown = middle.y < 0 || middle.y >= box.height;
        // Being outside counts only along an axis on which this scroller can move.
        if ((offSideways && scroller->playerRange().x > 0) || (offUpOrDown && scroller->playerRange().y > 0)) {
            outermost = scroller;
            inner = scroller;
        }
    }
    return outermost;
}

std::string describeScreen()
{
    std::string tree;
    visitShown(Stage::instance().screen(), 0, [&](const Ref<Node>& node, int depth) {
        tree += std::string(static_cast<size_t>(depth), ' ') + describe(node) + "\n";
    });
    return tree;
}

} // namespace vaq::test
