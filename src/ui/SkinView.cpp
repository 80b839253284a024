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
    centreBoxesIn(*this);
}

// A box that a screen holds for itself (a level-up box, a purchase window) is centred again with the screen.
void SkinView::centreBoxesIn(const Sprite& sprite)
{
    for (const Ref<Node>& child : sprite.madeChildren()) {
        if (const auto box = child.as<SkinView>(); box && box->screen() == Screen::None)
            box->placeInView();
        else if (const Sprite* inner = child->asSprite())
            centreBoxesIn(*inner);
    }
}

} // namespace vaq
