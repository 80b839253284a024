// A container: holds named children, the first at the bottom, and may clip them.
#pragma once

#include "display/Node.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vaq {

class Sprite : public Node {
public:
    ~Sprite() override;

    // On top. The child leaves its former parent; one that is here already only changes its place.
    virtual void addChild(const Ref<Node>& child);
    // An index beyond the end means on top.
    virtual void addChildAt(const Ref<Node>& child, int index);
    // Makes a child and adds it on top: `auto icon = add<Image>(texture);`
    template <class T, class... Args>
    Ref<T> add(Args&&... args)
    {
        auto made = make<T>(std::forward<Args>(args)...);
        addChild(made);
        return made;
    }
    // Does nothing for null or for a node that is not a child.
    void removeChild(const Ref<Node>& child);
    void removeChildren();

    // Copy it before a loop that adds or removes.
    const std::vector<Ref<Node>>& children() const
    {
        makeDeferred();
        return children_;
    }
    int numChildren() const { return static_cast<int>(children().size()); }
    // The children made so far: for a walk after what code attached to nodes, which deferred children cannot have.
    const std::vector<Ref<Node>>& madeChildren() const { return children_; }
    Ref<Node> childAt(int index) const;
    // -1 for a node that is not a child.
    int childIndex(const Ref<Node>& child) const;

    // The first child of that name; "a/b" is child b of child a. Null when it is missing or of another kind.
    template <class T = Node>
    Ref<T> findChild(std::string_view name) const
    {
        return Ref<T>(dynamic_cast<T*>(lookUp(name)));
    }
    // As findChild, but throws, naming this group and the child.
    template <class T = Node>
    Ref<T> child(std::string_view name) const
    {
        auto found = findChild<T>(name);
        if (!found)
            throwNoChild(name);
        return found;
    }

    // In local coordinates. Nothing outside it is drawn or touched.
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(const std::optional<Rect>& clip) { change(clip_, clip); }

    Rect boundsUnder(const Matrix& matrix) const override;
    Node* hitTest(Point local) override;
    Sprite* asSprite() final { return this; }

protected:
    void draw(Painter& painter) override;
    // For a container whose children are costly and often never looked at: `makeChildren` runs once, before anything
    // asks for them or for what they decide (bounds, drawing, touch). Their being made is no change of the look.
    void deferChildren() { isDeferred_ = true; }
    virtual void makeChildren() {}
    // Moves all children together, without touching their positions.
    Point childOffset() const { return childOffset_; }
    void setChildOffset(Point offset) { change(childOffset_, offset); }

private:
    friend class Node;

    void makeDeferred() const
    {
        if (isDeferred_)
            makeNow();
    }
    void makeNow() const;
    Node* lookUp(std::string_view path) const;
    [[noreturn]] void throwNoChild(std::string_view name) const;
    void insert(Ref<Node> child, int index);
    static void detach(Node& child);
    static void announceStageChange(Node& node);

    std::vector<Ref<Node>> children_;
    std::optional<Rect> clip_;
    Point childOffset_;
    mutable bool isDeferred_ = false;
    bool isMaking_ = false;
};

} // namespace vaq
