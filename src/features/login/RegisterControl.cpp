/*
 * Checks the typed name and password, then registers them by one of two ways that the controller
 * chooses. A local registration is answered with its own message numbers, which onRegistered()
 * handles; otherwise the reply is treated as that of a login and goes to LoginResultControl.
 */
#include "features/login/RegisterControl.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "core/MsgManager.h"
#include "features/login/LoginResultControl.h"
#include "features/login/SavedLogin.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kRegistered = 101;
constexpr int kNameTaken = 102;
constexpr size_t kShortest = 6;
constexpr size_t kLongest = 20;

bool isWellFormed(const std::string& text)
{
    // The parameter is unsigned because std::isalnum must not get a negative value. The limit of
    // 0x80 keeps out the bytes of multi-byte characters, whatever the locale.
    const auto isWordCharacter = [](unsigned char c) { return c == '_' || (c < 0x80 && std::isalnum(c)); };
    // Both ends count as valid: "abc_1" with 5 characters fails, "abc_12" with 6 passes, and 21
    // are too many.
    return text.size() >= kShortest && text.size() <= kLongest && std::ranges::all_of(text, isWordCharacter);
}

void onRegistered(const std::string& text, const std::string& name, const std::string& password)
{
    const MsgTable reply = Parser::parseMsg(text);
    if (Global::isServerClosed)
        return;
    if (reply.containsKey(kRegistered)) {
        // admit() closes the entry screens, and then the role choice opens; a new account goes
        // there without a look at Global::isInit.
        LoginResultControl::admit(reply.at(kRegistered));
        Global::viewManager->addPopUp(Screen::SelectRoleView);
        // Stored without asking any switch, unlike a login.
        SavedLogin::remember(name, password);
    }
    if (reply.containsKey(kNameTaken) && !MsgManager::saidByServer())
        Global::viewManager->alert(getLang("functions.login.RegisterControl_0"));
    LoginResultControl::handOver(reply);
}
} // namespace

RegisterControl::RegisterControl(const Ref<UI>& group, Callback backToLogin)
    : AccountPanel(group, getLang("functions.login.RegisterControl_4"), getLang("functions.login.RegisterControl_3"))
{
    makeTextButton(view, "child_1", "btn_regist")->released.connect(this, &RegisterControl::regist);
    makeTextButton(view, "child_0", "btn_login")->released.connect(this, std::move(backToLogin));
}

void RegisterControl::regist()
{
    const std::string name = name_->value();
    const std::string password = password_->value();
    if (name.empty() || password.empty()) {
        Global::viewManager->alert(getLang("functions.login.RegisterControl_1"));
    } else if (!isWellFormed(name) || !isWellFormed(password)) {
        Global::viewManager->alert(getLang("functions.login.RegisterControl_2"));
    } else if (Config::controller->isLocalRegist()) {
        // The callback holds copies of both texts and nothing of the panel, so it can run after
        // the panel is gone.
        Config::controller->regist(
            [=](const std::string& text) { onRegistered(text, name, password); }, name, password);
    } else {
        Config::controller->regist(
            LoginResultControl::Instance().then(&LoginResultControl::loginCallback), name, password);
    }
}

} // namespace vaq
