// Anything on the display list: its place, its look, its bounds and the events that reach it.
//
// A node's own ("local") coordinates are mapped to its parent's by pivot, scale, skew, rotation and position, in that
// order. Stage coordinates are screen pixels.
#pragma once

#include "base/Ref.h"
#include "base/Signal.h"
#include "display/Event.h"
#include "display/Geometry.h"
#include "display/Touch.h"

#include <string>
#include <vector>

namespace vaq {

class Painter;
class Sprite;

// Applies to a node and everything in it.
enum class Filter { None, Grey, VerticalBlur };

// What tweens and keyframes can animate. Visible counts as 0 or 1.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, SkewX, Alpha, Width, Height, Visible };

class Node : public Object {
public:
    Node();
    ~Node() override;

    // Every phase of a touch that began on this node or inside it.
    Signal<TouchEvent&> touched;
    // After `touched`, for a touch that ended as a tap and was not stopped. Bubbles too.
    Signal<> tapped;
    // Events dispatched by this node or from inside it.
    Signal<Event&> received;
    Signal<> addedToStage;
    Signal<> removedFromStage;
    // 30 times a second while on the stage, visible or not.
    Signal<> enterFrame;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y);
    void setPosition(Point p) { setPosition(p.x, p.y); }
    void moveBy(double dx, double dy) { setPosition(x() + dx, y() + dy); }

    double pivotX() const { return pivot_.x; }
    double pivotY() const { return pivot_.y; }
    void setPivot(double x, double y);
    // Puts the pivot in the middle and moves the node so that it stays where it is.
    void centerPivot();

    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double both) { setScale(both, both); }
    void setScale(double x, double y);

    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double skewX() const { return skewX_; }
    void setSkewX(double radians);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Touches pass through an untouchable node and everything in it. Transparency does not matter.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    Filter filter() const { return filter_; }
    void setFilter(Filter filter);
    // Off: this node and everything in it replaces what lies below, which is faster for opaque pictures.
    void setBlending(bool blending);

    // The size as the parent measures it. Setting it scales the node (a mirrored node stays mirrored); texts,
    // scale-9 images and controls change their box instead.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    double get(Property property) const;
    void set(Property property, double value);

    // Bounds take in hidden children and ignore clipping.
    Rect bounds() const { return boundsUnder(transform()); } // in the coordinates that x and y are in
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const { return boundsUnder(stageTransform()); }
    Rect boundsIn(const Node& space) const;
    // What a kind of node overrides to say how large it is: its bounds as mapped by `matrix`.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    Matrix transform() const;
    Matrix stageTransform() const;
    Point localToStage(Point local = {}) const { return stageTransform().map(local); }
    Point stageToLocal(Point point) const { return stageTransform().inverted().map(point); }

    // The topmost node at a local point, or null. Asked only of visible, touchable nodes.
    virtual Node* hitTest(Point local);
    bool hasTouchListeners() const { return !touched.empty() || !tapped.empty(); }
    // This node, then its containers up to the top.
    std::vector<Ref<Node>> bubblePath();
    // Lets `event` bubble from this node.
    void dispatch(Event& event);

    Sprite* parent() const { return parent_; }
    void removeFromParent();
    bool isOnStage() const { return onStage_; }
    // On the stage, and visible along with all its containers.
    bool isShown() const;
    // True for the node itself too.
    bool isInside(const Node& container) const;
    // The names from the stage down, as "bag/child_1/btn_use", for messages.
    std::string path() const;

    // Null unless this is a container; cheaper than a dynamic cast.
    virtual Sprite* asSprite() { return nullptr; }
    // For leak checks.
    static int liveCount();

protected:
    // Draws in local coordinates.
    virtual void draw(Painter& painter) = 0;
    // Call when the look has changed: a frame is drawn only after that.
    void invalidate() const;
    template <class T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        invalidate();
    }

private:
    friend class Painter;
    friend class Sprite;
    friend class Stage;

    std::string name_;
    Sprite* parent_ = nullptr;
    Point position_;
    Point pivot_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double skewX_ = 0;
    double alpha_ = 1;
    Filter filter_ = Filter::None;
    bool visible_ = true;
    bool touchable_ = true;
    bool blending_ = true;
    bool onStage_ = false;
};

// A node with a box of its own, from (0, 0): setting its width or height changes the box, not the scale.
template <class Base>
class Boxed : public Base {
public:
    Boxed(double width, double height)
        : box_{0, 0, width, height}
    {
    }

    const Rect& box() const { return box_; }
    void setWidth(double width) override { resize(box_.width, width); }
    void setHeight(double height) override { resize(box_.height, height); }
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.mapRect(box_); }

protected:
    virtual void onResized() {}

private:
    void resize(double& side, double length)
    {
        if (side == length)
            return;
        side = length > 0 ? length : 0;
        this->invalidate();
        onResized();
    }

    Rect box_;
};

} // namespace vaq
