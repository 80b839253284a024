/*
 * Keeps a node's place and look, and works out its matrices and bounds afresh whenever they are
 * asked for. The setters go through change(), which asks for a new frame only when the value
 * differs and the node is shown. Whatever concerns the stage walks up the parents: matrices,
 * visibility, paths and the bubbling of events.
 */
#include "display/Node.h"

#include "display/Stage.h"

#include <algorithm>
#include <cmath>

namespace vaq {
namespace {

int living = 0;

} // namespace

Node::Node()
{
    ++living;
}

Node::~Node()
{
    --living;
}

int Node::liveCount()
{
    return living;
}

void Node::setPosition(double x, double y)
{
    change(position_, Point{x, y});
}

void Node::setPivot(double x, double y)
{
    change(pivot_, Point{x, y});
}

void Node::centerPivot()
{
    // The pivot lands on the position, so the position must become the place where the middle lies
    // now, mapped while the old pivot still holds. A node of 100 x 50 at (10, 20) with scale 2 and
    // pivot (0, 0) gets position (110, 70) and pivot (50, 25).
    const Point middle = localBounds().center();
    setPosition(transform().map(middle));
    setPivot(middle.x, middle.y);
}

void Node::setScale(double x, double y)
{
    change(scale_, Point{x, y});
}

void Node::setRotation(double radians)
{
    change(rotation_, radians);
}

void Node::setSkewX(double radians)
{
    change(skewX_, radians);
}

void Node::setAlpha(double alpha)
{
    // Written so that a NaN ends up as 0 too.
    change(alpha_, alpha > 0 ? std::min(alpha, 1.0) : 0.0);
}

void Node::setVisible(bool visible)
{
    // A hidden node no longer counts as shown, so hiding has to ask for the frame before the field
    // changes. Showing is covered by change().
    if (visible_ && !visible)
        invalidate();
    change(visible_, visible);
}

void Node::setFilter(Filter filter)
{
    change(filter_, filter);
}

void Node::setBlending(bool blending)
{
    change(blending_, blending);
}

void Node::setWidth(double width)
{
    // An empty node keeps its scale, as there is nothing to divide by. With a natural width of 50
    // and a scale of -2, a width of 200 gives -4.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(std::copysign(1.0, scale_.x) * width / natural);
}

void Node::setHeight(double height)
{
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(std::copysign(1.0, scale_.y) * height / natural);
}

void Node::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

double Node::get(Property property) const
{
    switch (property) {
    case Property::X: return x();
    case Property::Y: return y();
    case Property::ScaleX: return scaleX();
    case Property::ScaleY: return scaleY();
    case Property::Rotation: return rotation();
    case Property::SkewX: return skewX();
    case Property::Alpha: return alpha();
    case Property::Width: return width();
    case Property::Height: return height();
    case Property::Visible: return visible();
    }
    return 0;
}

void Node::set(Property property, double value)
{
    switch (property) {
    case Property::X: return setX(value);
    case Property::Y: return setY(value);
    case Property::ScaleX: return setScaleX(value);
    case Property::ScaleY: return setScaleY(value);
    case Property::Rotation: return setRotation(value);
    case Property::SkewX: return setSkewX(value);
    case Property::Alpha: return setAlpha(value);
    case Property::Width: return setWidth(value);
    case Property::Height: return setHeight(value);
    case Property::Visible: return setVisible(value != 0);
    }
}

Rect Node::boundsIn(const Node& space) const
{
    // The right-hand matrix applies first: from this node to the stage, then from there into
    // `space`.
    return boundsUnder(space.stageTransform().inverted() * stageTransform());
}

Matrix Node::transform() const
{
    Matrix matrix{scale_.x, 0, 0, scale_.y, position_.x, position_.y};
    // Rotation turns both axes, and skewX_ adds to the angle of the y axis alone (c and d).
    if (rotation_ != 0 || skewX_ != 0) {
        matrix.a = scale_.x * std::cos(rotation_);
        matrix.b = scale_.x * std::sin(rotation_);
        matrix.c = -scale_.y * std::sin(rotation_ + skewX_);
        matrix.d = scale_.y * std::cos(rotation_ + skewX_);
    }
    return matrix.shifted(pivot_ * -1);
}

Matrix Node::stageTransform() const
{
    // The parent's childOffset_ moves its children but not the parent itself; Painter::paint takes
    // its offset into account at the same point.
    return parent_ ? parent_->stageTransform().shifted(parent_->childOffset_) * transform() : transform();
}

Node* Node::hitTest(Point local)
{
    return localBounds().contains(local) ? this : nullptr;
}

std::vector<Ref<Node>> Node::bubblePath()
{
    std::vector<Ref<Node>> nodes;
    // The references keep the whole path alive, and its order fixed, while listeners remove or
    // move nodes.
    for (Node* node = this; node; node = node->parent_)
        nodes.emplace_back(node);
    return nodes;
}

void Node::dispatch(Event& event)
{
    event.target = this;
    for (const auto& node : bubblePath()) {
        if (!event.stopped)
            node->received.emitUntil([&] { return event.stopped; }, event);
    }
}

void Node::removeFromParent()
{
    if (parent_)
        parent_->removeChild(this);
}

bool Node::isShown() const
{
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->onStage_ || !node->visible_)
            return false;
    }
    return true;
}

bool Node::isInside(const Node& container) const
{
    return this == &container || (parent_ && parent_->isInside(container));
}

std::string Node::path() const
{
    const std::string own = name_.empty() ? className(typeid(*this)) : name_;
    // Ends below the stage and its screen, so that neither appears in the path.
    const bool isTop = !parent_ || parent_ == &Stage::instance() || parent_ == &Stage::instance().screen();
    return isTop ? own : parent_->path() + "/" + own;
}

void Node::invalidate() const
{
    // The walk up the parents comes last, and is spared when a frame is already due.
    if (onStage_ && !Stage::needsDrawing() && isShown())
        Stage::requestRedraw();
}

} // namespace vaq
