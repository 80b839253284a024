// A screen whose look is a group of a layout file (core/Screens.def says which).
#pragma once

#include "ui/ViewBase.h"
#include "ui/layout/UI.h"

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

    Ref<UI> skin;
    bool isNeedSkin = true;

protected:
    /// The usual frame of a pop-up: centred right of the menu, over a dimmer.
    void centerOverDimmer()
    {
        Global::viewManager->centerPopUp(this);
        Global::viewManager->popupAddBg(this);
    }
};

} // namespace vaq
