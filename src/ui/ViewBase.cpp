/*
 * Builds the veil that lies behind boxes and refits itself whenever the stage is resized, and
 * measures how far the view's height exceeds the design's.
 */
#include "ui/ViewBase.h"

#include "core/Config.h"
#include "core/ViewUtil.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "ui/layout/SkinManager.h"

namespace vaq {
namespace {
class Dimmer : public Image {
public:
    Dimmer()
        : Image(Global::skinManager->getEmbedTexture("imgBlack"))
    {
        setName("dimmer");
        cover();
        Stage::instance().resized.connect(this, &Dimmer::cover);
    }

private:
    // A window wider than the design has a margin on its left too.
    void cover()
    {
        const ViewManager& view = *Global::viewManager;
        ImageUtil::setImageSize(this, view.viewWidth, view.viewAllHeight);
        // Moves back by the main view's offset: with viewMainX at 100 the veil starts at -100, the
        // window's left edge.
        setPosition(-view.viewMainX, -view.viewMainY);
    }
};
} // namespace

double extraHeight()
{
    return Global::viewManager->viewHeight - Config::GameHeight;
}

Ref<Node> makeDimmer(double alpha)
{
    const auto dimmer = make<Dimmer>();
    dimmer->setAlpha(alpha);
    return dimmer;
}

} // namespace vaq
