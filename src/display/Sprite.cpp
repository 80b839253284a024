/*
 * Keeps a container's ordered children and their back pointers to the parent in step, and walks
 * them for bounds, touch and drawing. Adding and removing first settle the lists, then tell the
 * moved nodes and their subtrees whether they entered or left the stage, so listeners meet a
 * consistent tree and may change it again. Deferred children are made before the list is read or
 * altered. The last child is on top: touch searches from the back, drawing runs from the front.
 */
#include "display/Sprite.h"

#include "base/Faults.h"
#include "display/Painter.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace vaq {

Sprite::~Sprite()
{
    // Other references may keep a child alive after its container, and the parent link is a plain
    // pointer that would dangle.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Sprite::addChild(const Ref<Node>& child)
{
    insert(child, numChildren());
}

void Sprite::addChildAt(const Ref<Node>& child, int index)
{
    insert(child, index);
}

void Sprite::insert(Ref<Node> child, int index)
{
    makeDeferred(); // a child added from outside goes over them
    // Tested before detach, so that a refused child keeps its former place.
    if (isInside(*child))
        throw std::logic_error(child->path() + " cannot be put inside itself");
    detach(*child);
    // Clamped after detach, when a child that was already here no longer counts: with A, B, C,
    // addChild(A) passes 3, two remain, 3 becomes 2 and A lands on top. A negative index means the
    // bottom.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    if (!isMaking_)
        invalidate();
    announceStageChange(*child);
}

void Sprite::makeNow() const
{
    auto& self = const_cast<Sprite&>(*this);
    // Cleared before makeChildren runs, because each addChild in it comes through makeDeferred
    // again and would otherwise recurse without end.
    isDeferred_ = false;
    self.isMaking_ = true;
    try {
        self.makeChildren();
    } catch (...) {
        self.isMaking_ = false;
        throw;
    }
    self.isMaking_ = false;
}

void Sprite::removeChild(const Ref<Node>& child)
{
    if (!child || child->parent_ != this)
        return;
    const Ref<Node> held = child; // `child` may be the very entry that is erased
    detach(*held);
    announceStageChange(*held);
}

// All leave first, in one pass, and then hear of it in their order: taking them off one by one would cost time that
// grows with the square of their number.
void Sprite::removeChildren()
{
    makeDeferred();
    // Holds the nodes alive through both loops, and leaves the container empty before the first
    // listener runs.
    const std::vector<Ref<Node>> leaving = std::exchange(children_, {});
    for (const auto& child : leaving) {
        child->invalidate();
        child->parent_ = nullptr;
    }
    for (const auto& child : leaving)
        announceStageChange(*child);
}

// From the top, where a child that is taken off most often stands.
void Sprite::detach(Node& child)
{
    child.invalidate();
    Sprite* parent = std::exchange(child.parent_, nullptr);
    if (!parent)
        return;
    auto& siblings = parent->children_;
    const auto found =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](const Ref<Node>& entry) { return entry.get() == &child; });
    // The base of a reverse iterator lies one past its element: for B in A, B, C it points at C,
    // and the step by std::next brings it back to B.
    if (found != siblings.rend())
        siblings.erase(std::next(found).base());
}

// Each node is judged when its turn comes, since the listeners before it may have moved it again.
void Sprite::announceStageChange(Node& node)
{
    const bool onStage = node.parent_ && node.parent_->onStage_;
    // A move between two parents that are both on stage changes nothing, so it sends no event and
    // does not descend.
    if (std::exchange(node.onStage_, onStage) == onStage)
        return;
    if (const auto& signal = onStage ? node.addedToStage : node.removedFromStage; !signal.empty())
        Faults::guard("stage event", [&] { signal.emit(); });
    if (const Sprite* sprite = node.asSprite()) {
        // A copy, since listeners may change the list meanwhile. Read from children_ directly, so
        // that deferred children are not made for this; insert announces them when they come.
        for (const auto& child : std::vector(sprite->children_))
            announceStageChange(*child);
    }
}

Ref<Node> Sprite::childAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throw std::out_of_range(fmt::format("{} has no child at {}", path(), index));
    return children_[static_cast<size_t>(index)];
}

int Sprite::childIndex(const Ref<Node>& child) const
{
    makeDeferred();
    const auto found = std::find(children_.begin(), children_.end(), child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Node* Sprite::lookUp(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (const auto& child : children()) {
        if (child->name() != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        const Sprite* group = child->asSprite();
        // Only the first child of a name is followed: if "b" is missing in it, a later sibling of
        // the same name is not tried.
        return group ? group->lookUp(path.substr(slash + 1)) : nullptr;
    }
    return nullptr;
}

void Sprite::throwNoChild(std::string_view name) const
{
    // The lookup without a type tells a child of another class from a missing one.
    if (const Node* other = lookUp(name)) {
        throw std::runtime_error(
            fmt::format("child \"{}\" of {} is of the wrong kind: {}", name, path(), className(typeid(*other))));
    }
    throw std::runtime_error(fmt::format("{} has no child \"{}\"", path(), name));
}

Rect Sprite::boundsUnder(const Matrix& matrix) const
{
    // Starts with no rectangle, so that a default one does not stretch the union; it serves only
    // when there are no children. The clip plays no part.
    std::optional<Rect> all;
    for (const auto& child : children()) {
        const Rect one = child->boundsUnder(matrix.shifted(childOffset_) * child->transform());
        all = all ? all->united(one) : one;
    }
    return all.value_or(matrix.mapRect({}));
}

Node* Sprite::hitTest(Point local)
{
    if (clip_ && !clip_->contains(local))
        return nullptr;
    makeDeferred();
    for (auto entry = children_.rbegin(); entry != children_.rend(); ++entry) {
        Node& child = **entry;
        if (!child.visible() || !child.touchable())
            continue;
        // Undoes what boundsUnder applies, in reverse: first the offset, then the child's
        // transform. With an offset of -50 in y, a touch at 30 is looked up at 80.
        if (Node* hit = child.hitTest(child.transform().inverted().map(local - childOffset_)))
            return hit;
    }
    return nullptr;
}

void Sprite::draw(Painter& painter)
{
    if (clip_ && !painter.clipTo(*clip_))
        return;
    for (const auto& child : children())
        painter.paint(*child, childOffset_);
}

} // namespace vaq
