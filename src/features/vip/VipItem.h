// One level's row on the VIP screen: its privileges and the button that collects its prize.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

struct VipTemplate;

class VipItem : public Sprite {
public:
    VipItem(const Ref<UI>& view, const VipTemplate& level, Callback collect);

    void setCollectable(bool isCollectable) { button_->setVisible(isCollectable); }

private:
    Ref<Node> button_;
};

} // namespace vaq
