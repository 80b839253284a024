/*
 * Reads the bubbles of both guides and works out where one stands against its control. The anchor
 * rule picks the corner, a fixed point or a side of the control, and the arrow picks the side. The
 * forced guide adds two arrow values and leaves the rest to the shared code.
 */
#include "data/template/GuideTemplates.h"

#include "core/ViewUtil.h"

namespace vaq {

void GuideBubble::importData(const Value& row)
{
    importBase(row);
    x = row["x"].toInt();
    y = row["y"].toInt();
    arrow = row["arrow"].toInt();
    rp = row["rp"].toInt();
    word = row["word"].toText();
    picture = row["picture"].toText();
}

std::optional<Point> GuideBubble::getOutPosition(const Ref<Node>& control) const
{
    if (rp == kCorner)
        return ViewUtil::getOffsetGlobalPoint(control);
    if (rp == kFixed)
        return Point{static_cast<double>(x), static_cast<double>(y)};
    if (rp != kByArrow)
        return std::nullopt;
    switch (arrow) {
    case kBottom: return ViewUtil::getOffsetGlobalPoint(control, 0.5, 1);
    case kTop: return ViewUtil::getOffsetGlobalPoint(control, 0.5, 0);
    case kRight: return ViewUtil::getOffsetGlobalPoint(control, 1, 0.5);
    case kLeft: return ViewUtil::getOffsetGlobalPoint(control, 0, 0.5);
    // The centre and the second top value end here, since only the forced guide's version handles
    // them.
    default: return std::nullopt;
    }
}

void HelpTemplate::importData(const Value& row)
{
    GuideBubble::importData(row);
    mainid = row["mainid"].toInt();
    subid = row["subid"].toInt();
    // Step 12, bubble 3 becomes 12003. Ids stay distinct while subid is below 1000.
    id = mainid * 1000 + subid;
}

void HardGuideTemplate::importData(const Value& row)
{
    GuideBubble::importData(row);
    isWater = row["isWater"].toInt();
    patch = row["patch"].toInt();
    mainid = row["id"].toInt();
    subid = row["subId"].toInt();
    // Overwrites the id set by the base import. Step 3001, bubble 2 becomes 30012, in series 3;
    // subid must stay below 10 to keep ids distinct.
    id = mainid * 10 + subid;
    sectionid = mainid / 1000;
}

// Hides the base function and is not virtual, so a call through a GuideBubble skips this case.
std::optional<Point> HardGuideTemplate::getOutPosition(const Ref<Node>& control) const
{
    if (rp == kByArrow && (arrow == kCentre || arrow == kTopToo))
        return ViewUtil::getOffsetGlobalPoint(control, 0.5, arrow == kCentre ? 0.5 : 0);
    return GuideBubble::getOutPosition(control);
}

Point HardGuideTemplate::getPatchPosition(const Ref<Node>& control) const
{
    return ViewUtil::getOffsetGlobalPoint(control);
}

} // namespace vaq
