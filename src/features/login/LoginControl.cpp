/*
 * Fills the account panel for a login and sends the typed texts to the platform controller. When
 * the controller asks for a login form, the constructor prefills it from the saved login;
 * otherwise it hides the panel and leaves only the button on screen. login() leaves the reply to
 * the shared LoginResultControl, after giving it the callback that stores name and password on
 * success.
 */
#include "features/login/LoginControl.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "features/login/LoginResultControl.h"
#include "features/login/SavedLogin.h"
#include "platform/Loop.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kShiftToMiddle = -110; // since the register button beside it is hidden
constexpr double kLoneButtonY = Config::GameHeight / 2.0 + 300;
constexpr int kPasswordDelayMs = 500;
} // namespace

LoginControl::LoginControl(const Ref<UI>& group, Callback registCallback)
    : AccountPanel(group, getLang("functions.login.LoginControl_2"), getLang("functions.login.LoginControl_1"))
    , loginButton_(makeTextButton(view, "child_1", "btn_login"))
{
    const auto registerButton = makeTextButton(view, "child_0", "btn_regist");
    registerButton->setVisible(false);
    registerButton->released.connect(this, [action = std::move(registCallback)] { call(action); });
    loginButton_->moveBy(kShiftToMiddle, 0);
    loginButton_->released.connect(this, &LoginControl::login);
    password_->setSecret(true);
    password_->submitted.connect(this, &LoginControl::login);

    if (Config::controller->isShowLogin())
        prefill();
    else
        showButtonAlone();
}

void LoginControl::prefill()
{
    const std::string name = SavedLogin::currentName();
    // With no remembered name both fields are left as they are.
    if (name.empty())
        return;
    name_->setValue(name);
    if (const auto password = SavedLogin::passwordOf(name)) {
        // The password follows half a second after the name, and only into a field that is still
        // empty, so one typed meanwhile is not overwritten.
        Loop::setTimeout(kPasswordDelayMs, then([this, password] {
            if (password_->value().empty())
                password_->setValue(*password);
        }));
    }
}

void LoginControl::showButtonAlone()
{
    // The button moves to the panel's parent first; left inside the panel, it would be hidden
    // along with it below. It starts disabled until showBtn(true) is called.
    view->parent()->addChild(loginButton_);
    loginButton_->setPosition(Global::viewManager->centeredX(loginButton_->width()), kLoneButtonY);
    showBtn(false);
    setVisible(false);
}

void LoginControl::showBtn(bool enabled)
{
    loginButton_->setEnabled(enabled);
}

void LoginControl::login()
{
    const std::string name = name_->value();
    const std::string password = password_->value();
    // Empty texts are refused only where the player can type. With the button alone the login goes
    // out with whatever the hidden fields hold, normally two empty strings.
    if (Config::controller->isShowLogin() && (name.empty() || password.empty())) {
        Global::viewManager->alert(getLang("functions.login.LoginControl_0"));
        return;
    }
    password_->clearFocus();
    LoginResultControl& handler = LoginResultControl::Instance();
    // The mark as it is when the answer comes, with the texts of this very login. Kept by the handler for good, so it
    // does not keep the panel.
    handler.successCallback = whileAlive([this, name, password] {
        // An empty name comes from a login by the button alone, which leaves nothing to remember.
        if (isChecked() && !name.empty())
            SavedLogin::remember(name, password);
    });
    const auto onReply = handler.then(&LoginResultControl::accountLoginCallback);
    Config::controller->login(onReply, name, password);
}

void LoginControl::onSwitched()
{
    // Switching off drops the password at once, without waiting for a login, and only that of the
    // name now in the field. The name itself stays remembered.
    if (!isChecked() && !name_->value().empty())
        SavedLogin::forgetPassword(name_->value());
}

} // namespace vaq
