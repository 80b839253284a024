/*
 * Shows a countdown in a dimmed pop-up: showUI binds the counter to its text once, and show then
 * starts it from the milliseconds handed over.
 */
#include "features/meet/MeetDetail.h"

#include "base/Durations.h"
#include "core/Global.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void MeetDetail::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    countDown_.setText(skin->text("txt_count"));
    makeTextButton(skin, "txt_btn", "img_btn")->released.connect(this, [this] { removePopUp(); });
    if (Global::isAppStore)
        setPartsVisible(skin, {"child_19", "child_20", "img_star"}, false);
}

void MeetDetail::show(const ViewData& data)
{
    // The division drops the part second, so 61,999 ms count from 61.
    countDown_.startCount(data.value().toInt64() / kSecondMs);
}

} // namespace vaq
