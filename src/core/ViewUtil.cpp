/*
 * Turns positions in a node's parent into stage points, and sets up an image for stretching.
 */
#include "core/ViewUtil.h"

#include "display/Image.h"
#include "display/Sprite.h"

namespace vaq {

Point ViewUtil::getGlobalPoint(const Ref<Node>& node, double x, double y)
{
    // Without a parent there is nothing to convert from, so the point comes back as given.
    return node->parent() ? node->parent()->localToStage({x, y}) : Point{x, y};
}

Point ViewUtil::getOffsetGlobalPoint(const Ref<Node>& node, double ratioW, double ratioH, double deltaX, double deltaY)
{
    // With x 10, width() 100, ratioW 0.5, scaleX 2 and deltaX 5, the parent's x is 10 + 100 + 5 =
    // 115.
    return getGlobalPoint(node, node->x() + node->width() * ratioW * node->scaleX() + deltaX,
        node->y() + node->height() * ratioH * node->scaleY() + deltaY);
}

void ImageUtil::setImageSize(const Ref<Image>& image, double w, double h)
{
    if (image->texture())
        image->texture()->setRepeat(true);
    image->setSmoothing(false);
    image->setSize(w, h);
}

} // namespace vaq
