#include "ui/SkinView.h"

namespace vaq {

void SkinView::keepCentred(double shareAbove, bool besideLeftNav)
{
    // By the height of now, since parts added later (rows, cells) must not move a box that is up.
    centring_ = Centring{skin->height(), shareAbove};
    skin->setX(Global::viewManager->centeredX(skin->width(), besideLeftNav));
    placeInView();
}

// Across, the middle is the same in every window: the display root keeps the design width in the middle. So a screen
// may move its skin sideways after centring it.
void SkinView::placeInView()
{
    if (centring_)
        skin->setY((Global::viewManager->viewHeight - centring_->height) * centring_->shareAbove);
}

} // namespace vaq
