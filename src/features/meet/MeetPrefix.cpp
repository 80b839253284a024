/*
 * Asks before a board is entered: show stores the opener's callback and fills in the texts, and
 * the enter button runs the callback while the back button only closes.
 */
#include "features/meet/MeetPrefix.h"

#include "base/Text.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerMeet.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void MeetPrefix::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    skin->text("txt_title")->setAlign(HAlign::Center, VAlign::Center);
    skin->text("txt_obj")->setAlign(HAlign::Center, VAlign::Center);
    makeTextButton(skin, "txt_enter", "img_enter")->released.connect(this, [this] {
        // Called through a local copy, so the function stays alive even if the call replaces
        // callback_.
        const Callback callback = callback_;
        call(callback);
        removePopUp();
    });
    makeTextButton(skin, "txt_back", "img_back")->released.connect(this, [this] { removePopUp(); });
}

void MeetPrefix::show(const ViewData& data)
{
    const auto* entry = data.find<BoardEntry>();
    if (!entry)
        return;
    // Stored before the board is looked up, so an unknown board keeps its old texts but still gets
    // the new callback.
    callback_ = entry->callback;
    const auto board = ManagerMeet::meetTable.at(entry->mapId);
    if (!board)
        return;
    skin->text("txt_title")->setText(board->name);
    skin->text("txt_obj")->setText(IncomeManager::getInfoById(toInt(board->showReward)).name);
}

} // namespace vaq
