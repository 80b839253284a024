#include "features/meet/MeetChoose.h"

#include "features/meet/MeetManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void MeetChoose::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    makeTextButton(skin, "txt_1", "btn_1")->released.connect(this, [this] { choose(1); });
    makeTextButton(skin, "txt_2", "btn_2")->released.connect(this, [this] { choose(2); });
}

// Gone before the answer is sent, so that it cannot be sent twice.
void MeetChoose::choose(int choice)
{
    removePopUp();
    MeetManager::processEvent(0, choice);
}

} // namespace vaq
