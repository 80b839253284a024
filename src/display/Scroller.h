// A window onto its children, which a drag, a fling or the wheel moves. Add children as to any sprite, at positions
// from (0, 0); it scrolls as far as the visible ones reach. Once a touch has become a scroll, the children see it
// cancelled, so nothing in the list is pressed by it.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class Texture;
class Tween;

enum class Axes { None, Horizontal, Vertical, Both };

class Scroller : public Boxed<Sprite> {
public:
    Scroller(double width, double height, Axes axes = Axes::Vertical);
    ~Scroller() override;

    // A drag, a fling, a turn of the wheel or scrollTo() has come to rest.
    Signal<> scrollEnded;

    // Along which the player may scroll; code always may.
    Axes axes() const { return axes_; }
    void setAxes(Axes axes) { axes_ = axes; }

    // Setting the position stops any motion. It is kept between 0 and the maximum, so fill the scroller first. A change
    // of the box shows as much of the last position set or scrolled to as the new box allows.
    Point scroll() const { return Point{} - childOffset(); }
    double scrollX() const { return scroll().x; }
    double scrollY() const { return scroll().y; }
    void setScrollX(double x) { setScroll(x, scrollY()); }
    void setScrollY(double y) { setScroll(scrollX(), y); }
    void setScroll(double x, double y);
    // Glides there, easing in and out.
    void scrollTo(double x, double y, double seconds);
    void stopScrolling();
    bool isScrolling() const;
    double maxScrollX() const { return maxScroll().x; }
    double maxScrollY() const { return maxScroll().y; }
    // The maximum on the axes that the player may scroll along, 0 on the others.
    Point playerRange() const;

    // A bar at the right edge that shows the position while it scrolls.
    void setThumb(Ref<Texture> texture);

    // False when there is nothing to scroll.
    bool turnWheel(double notches);
    Node* hitTest(Point local) override;

protected:
    // How far the content reaches to the right and down.
    virtual Point contentSize() const;
    virtual void onScrolled() {}
    void keepInRange();
    // The content has moved by `distance` under the view, as when a row above it grew: the view follows, and so do
    // a glide or a drag under way, so that what is seen stays put. Calls no onScrolled.
    void followContent(Point distance);
    void onResized() override;
    void draw(Painter& painter) override;

private:
    struct Drag {
        int touchId = 0;
        Point last; // local
        Point sampled; // the scroll position when the velocity was last measured
        std::int64_t sampledAt = 0;
        Point velocity;
        bool scrolling = false;
    };

    Point maxScroll() const;
    Point clamped(Point position) const;
    Point clampedWithin(Point position, Point content) const;
    // Scrolls there, and remembers it as the place to come back to.
    void moveTo(Point position);
    void showPlace(Point inRange);
    void glide(Point goal, double seconds, bool thrown);
    void endScroll();
    void onTouch(TouchEvent& event);
    void follow(TouchEvent& event);
    void takeOver(TouchEvent& event);
    void fling(Point velocity);

    Axes axes_;
    std::optional<Drag> drag_;
    Ref<Tween> glide_;
    Point glideFrom_;
    Point glideGoal_;
    bool thrown_ = false; // the glide is the player's
    Ref<Texture> thumb_;
    // Where the view was put last: a box made smaller and then larger again shows it as before.
    Point wanted_;
    // The content's size when the place was last set or looked at: a place beyond content that has since become
    // shorter is given up.
    Point wantedContent_;
    bool resized_ = false;
};

} // namespace vaq
