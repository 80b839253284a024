// The shell of a drop list: a title and a button without an action. No screen opens it.
#pragma once

#include "ui/boxes/GetView.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

class DropPanel : public SkinView {
public:
    void showUI(const Ref<UI>& group) override
    {
        SkinView::showUI(group);
        centerOverDimmer();
        skin->text("txt_title")->setAlign(HAlign::Center, VAlign::Center);
        makeTextButton(skin, "btn_txt", "btn_img");
    }

    void show(const ViewData& data) override
    {
        if (const auto* list = data.find<RewardList>())
            callback_ = list->callback;
    }

private:
    Callback callback_;
};

} // namespace vaq
