// The item pop-up of the lottery wheel, which covers the menu and so stands in the very middle.
#pragma once

#include "ui/boxes/IconDetail.h"

namespace vaq {

class ItemDetail : public IconDetail {
public:
    void showUI(const Ref<UI>& group) override
    {
        IconDetail::showUI(group);
        skin->setX(Global::viewManager->centeredX(skin->width()));
    }
};

} // namespace vaq
