// The login screen's registration panel, which this edition never shows. Its switch shows the password in clear.
#pragma once

#include "features/login/AccountPanel.h"

namespace vaq {

class RegisterControl : public AccountPanel {
public:
    RegisterControl(const Ref<UI>& group, Callback backToLogin);

private:
    void regist();
    void onSwitched() override { password_->setSecret(!isChecked()); }
};

} // namespace vaq
