// The speech bubbles of the two guides, and where each stands against the control it points at.
#pragma once

#include "data/BaseData.h"
#include "display/Geometry.h"

#include <optional>

namespace vaq {

class Node;

/// What both guides' rows have.
struct GuideBubble : BaseData {
    /// The values of `arrow`: the side of the control. Only the forced guide knows the first and the last.
    enum Arrow { kCentre, kBottom, kTop, kRight, kLeft, kTopToo };
    /// The values of `rp`.
    enum Anchor { kCorner, kByArrow, kFixed };

    int x = 0; ///< the place of a bubble without a control
    int y = 0;
    int arrow = 0;
    int rp = 0; ///< the anchor rule
    std::string word;
    std::string picture;
    int mainid = 0; ///< the step
    int subid = 0; ///< the bubble's number within it

    void importData(const Value& row) override;
    /// Whether the arrow points up or down.
    bool isArrowV() const { return arrow == kBottom || arrow == kTop; }
    /// The bubble's point on the stage; nothing when it is to stay at `x`, `y`.
    std::optional<Point> getOutPosition(const Ref<Node>& control) const;
};

/// A bubble of the soft guide; its id is mainid x 1000 + subid.
struct HelpTemplate : GuideBubble {
    void importData(const Value& row) override;
};

/// A bubble of the forced guide; its id is mainid x 10 + subid.
struct HardGuideTemplate : GuideBubble {
    int isWater = 0;
    int patch = 0;
    int sectionid = 0; ///< the series

    void importData(const Value& row) override;
    bool isArrowV() const { return GuideBubble::isArrowV() || arrow == kTopToo; }
    std::optional<Point> getOutPosition(const Ref<Node>& control) const;
    /// The control's top left corner on the stage, where the highlight goes.
    Point getPatchPosition(const Ref<Node>& control) const;
};

} // namespace vaq
