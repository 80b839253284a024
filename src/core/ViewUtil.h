// Stage points for guide arrows and bubbles, and the stretching of backdrops.
#pragma once

#include "base/Ref.h"
#include "display/Geometry.h"

namespace vaq {

class Image;
class Node;

class ViewUtil {
public:
    /// The point (x, y) of the node's parent, on the stage.
    static Point getGlobalPoint(const Ref<Node>& node, double x, double y);
    /// The point at that fraction of the node's size, moved by the deltas, on the stage. The node's scale counts
    /// twice, and the guides' positions are tuned to that.
    static Point getOffsetGlobalPoint(
        const Ref<Node>& node, double ratioW = 0, double ratioH = 0, double deltaX = 0, double deltaY = 0);
};

class ImageUtil {
public:
    /// Stretches the image without smoothing, so that its edges stay solid.
    static void setImageSize(const Ref<Image>& image, double w, double h);
};

} // namespace vaq
