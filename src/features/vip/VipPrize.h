// Lists the currencies of a reward, shown with an Income. No screen opens it.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class VipPrize : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
};

} // namespace vaq
