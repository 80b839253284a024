/*
 * Connects each avatar picture to the naming pop-up, passing on the avatar's file name, and fits
 * the layout to the height.
 */
#include "features/selectRole/SelectRoleView.h"

#include "features/selectRole/Avatars.h"
#include "ui/layout/Parts.h"

namespace vaq {

void SelectRoleView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->popupAddBg(this, 1);
    for (const Avatar& avatar : kAvatars) {
        // The captured reference outlives the loop because kAvatars has static storage.
        skin->child(avatar.child)->tapped.connect(this, [&avatar] {
            Global::viewManager->addPopUp(Screen::NamingBox, avatar.file);
        });
    }
}

void SelectRoleView::onResize(double, double)
{
    const auto backdrop = skin->child("child_0");
    alignToBottom(backdrop);
    // The backdrop is already aligned to the bottom.
    for (const Ref<Node>& part : skin->children()) {
        if (part != backdrop)
            moveDown(part, extraHeight() / 2);
    }
}

} // namespace vaq
