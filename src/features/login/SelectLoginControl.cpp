/*
 * Offers the two ways to log in and hides the button child_g. The account button leads to
 * LoginView and closes this screen, while the Facebook button starts its login at once, with the
 * reply going to the shared LoginResultControl.
 */
#include "features/login/SelectLoginControl.h"

#include "core/Config.h"
#include "features/login/LoginResultControl.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void SelectLoginControl::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    const auto buttons = skin->group("child_0");
    buttons->child("child_g")->setVisible(false);
    makeButton(buttons, "child_qj")->released.connect(this, [this] {
        Global::viewManager->addPopUp(Screen::LoginView);
        removePopUp();
    });
    makeButton(buttons, "child_fb")->released.connect(this, [] {
        Config::controller->loginFB(LoginResultControl::Instance().then(&LoginResultControl::loginCallback));
    });
}

void SelectLoginControl::onResize(double, double)
{
    alignToBottom(skin->child("child_1"));
    moveDown(skin, {"child_0", "child_2", "child_3"}, extraHeight() / 2);
}

} // namespace vaq
