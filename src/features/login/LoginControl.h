// The login screen's account panel. Its switch says whether a successful login is remembered.
#pragma once

#include "features/login/AccountPanel.h"

namespace vaq {

class ToggleTextButton;

class LoginControl : public AccountPanel {
public:
    explicit LoginControl(const Ref<UI>& group, Callback registCallback = {});

    void login();
    void showBtn(bool enabled);

private:
    void prefill();
    void showButtonAlone();
    void onSwitched() override;

    Ref<ToggleTextButton> loginButton_;
};

} // namespace vaq
