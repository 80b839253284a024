/*
 * Puts the login and registration panels on one skin, the login panel being the one in view at
 * first. onResize() moves both panels, so showUI() must have run before it.
 */
#include "features/login/LoginView.h"

#include "features/login/LoginControl.h"
#include "features/login/RegisterControl.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void LoginView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    loginControl = make<LoginControl>(skin->group("login"));
    registerControl = make<RegisterControl>(skin->group("regist"), then(&LoginView::showLogin));
    registerControl->setVisible(false);
    makeTextButton(skin, "child_3", "back")->released.connect(this, &LoginView::backToZones);
}

void LoginView::onResize(double, double)
{
    // Half the extra height keeps the middle parts centred: 100 more moves them down by 50, while
    // child_0 follows the bottom edge.
    const double drop = extraHeight() / 2;
    alignToBottom(skin->child("child_0"));
    moveDown(skin, {"child_1", "child_2", "back"}, drop);
    moveDown(loginControl->view, drop);
    moveDown(registerControl->view, drop);
}

void LoginView::showLogin()
{
    loginControl->setVisible(true);
    registerControl->setVisible(false);
}

void LoginView::backToZones()
{
    Global::viewManager->addPopUp(Screen::SelectZoneControl);
    removePopUp();
}

} // namespace vaq
