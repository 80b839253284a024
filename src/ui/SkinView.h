// A screen whose look is a group of a layout file (core/Screens.def says which).
#pragma once

#include "ui/ViewBase.h"
#include "ui/layout/UI.h"

#include <optional>

namespace vaq {

class SkinView : public ViewBase {
public:
    /// Runs once, when the group has arrived. An override calls this, then finds its children and builds its widgets.
    virtual void showUI(const Ref<UI>& group)
    {
        skin = group;
        Sprite::addChild(group);
        isNeedSkin = false;
    }

    /// Places the skin across the middle, right of the left menu or of the whole view, with this share of the room
    /// that its height leaves above it: now, and its height again at each fitting, by its size now.
    void keepCentred(double shareAbove = 0.5, bool besideLeftNav = true);

    Ref<UI> skin;
    bool isNeedSkin = true;

protected:
    /// The usual frame of a pop-up: centred right of the menu, over a dimmer.
    void centerOverDimmer()
    {
        Global::viewManager->centerPopUp(this);
        Global::viewManager->popupAddBg(this);
    }

private:
    struct Centring {
        double height;
        double shareAbove;
    };

    void placeInView() override;
    static void centreBoxesIn(const Sprite& sprite);

    std::optional<Centring> centring_;
};

} // namespace vaq
