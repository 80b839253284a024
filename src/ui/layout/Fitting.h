// Laying out for the view's size. A window may change its size at any time, so a screen is fitted anew for each size
// it is shown in: what the last fitting moved and stretched is put back first, and a screen fitted any number of
// times is laid out as one fitted once, at the last size.
#pragma once

#include "display/Node.h"

#include <vector>

namespace vaq {

/// What one fitting changed, kept so that it can be put back.
class Fitting {
public:
    /// While it lives, the moves and stretches of moveDown and lengthen are kept in `fitting`.
    class Recording {
    public:
        explicit Recording(Fitting& fitting);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        Fitting* outer_;
    };

    /// Puts back what was kept, the last change first. A part changed since in the same way (a scroll, a slide) keeps
    /// that change.
    void undo();

    static void moveDown(Node& node, double distance);
    static void lengthen(Node& node, double distance);

private:
    enum class Kind { Down, Taller };
    struct Change {
        Weak<Node> node;
        Kind kind;
        double before;
        double after;
    };

    static void keep(Node& node, Kind kind, double before, double after);

    std::vector<Change> changes_;
    static inline Fitting* recording_ = nullptr;
};

/// Something laid out for the view's size: a screen, a message box, the comic.
class Fitted {
public:
    /// Lays it out for this usable view size in design units, from its design: the last fitting is put back first.
    void fit(double width, double height);

    /// A tall view's extra height goes to the parts that moveDown and lengthen name; any other change must set a
    /// value that does not depend on what it was, so that fitting again gives the same layout.
    virtual void onResize(double, double) {}

protected:
    ~Fitted() = default;
    /// Places the whole before onResize; a pop-up centres itself here.
    virtual void placeInView() {}

private:
    Fitting fitting_;
};

} // namespace vaq
