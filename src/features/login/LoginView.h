// The screen of the account login.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class LoginControl;
class RegisterControl;

class LoginView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void onResize(double, double) override;
    /// The way back from the registration panel.
    void showLogin();

    Ref<LoginControl> loginControl;
    Ref<RegisterControl> registerControl;

private:
    void backToZones();
};

} // namespace vaq
