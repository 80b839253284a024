/*
 * Turns the server's reply to a login into a running session or another try. handle() parses the
 * text into records keyed by message number and works through them in a fixed order: admission and
 * next screen, refusals, data for other managers, the publisher's record, end of loading. admit()
 * and handOver() are static, since a local registration uses them without going through handle().
 * The single instance holds the success callback and also listens for requests that the HTTP
 * service gives up.
 */
#include "features/login/LoginResultControl.h"

#include "core/Config.h"
#include "core/Funnel.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/MsgManager.h"
#include "core/Shell.h"
#include "core/web/Masking.h"
#include "data/manager/ManagerPlayer.h"
#include "features/quickBuy/FightCountManager.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"

namespace vaq {
namespace {
constexpr int kWrongPassword = 105;
constexpr int kLoggedIn = 110;
constexpr int kLoginRefused = 111;
constexpr int kPublisherAccount = 113;
constexpr int kRefillPrices = 2701;
} // namespace

LoginResultControl::LoginResultControl()
{
    // A request given up has no refusal record to react to, so the way back to the login choice is
    // opened from here. Other methods are ignored.
    IOManager::http->gaveUp.connect(this, [](const std::string& method) {
        if (method == "account_login")
            offerAnotherTry();
    });
}

LoginResultControl& LoginResultControl::Instance()
{
    // Built on the first call, so the listener for given-up requests exists only from then on.
    static LoginResultControl handler;
    return handler;
}

void LoginResultControl::loginCallback(const std::string& text)
{
    handle(text, false);
}

void LoginResultControl::accountLoginCallback(const std::string& text)
{
    handle(text, true);
}

void LoginResultControl::handle(const std::string& text, bool byAccountPanel)
{
    IOManager::addLog("LoginControl:" + maskSession(text));
    const MsgTable reply = Parser::parseMsg(text);
    // With the server closed the reply is dropped whole: no session, no refusal text.
    if (Global::isServerClosed)
        return;

    // admit() must come before route(): it emits initResource and sets up the player, on which
    // initData or the role choice builds. The success callback comes last.
    if (reply.containsKey(kLoggedIn)) {
        admit(reply.at(kLoggedIn));
        route();
        if (byAccountPanel)
            call(successCallback);
    }
    // The records are tested one by one, not as alternatives, since a single reply can carry
    // several.
    if (reply.containsKey(kWrongPassword))
        refuse(getLang("functions.login.LoginResultControl_1"));
    if (reply.containsKey(kLoginRefused))
        refuse(getLang("functions.login.LoginResultControl_0"));
    handOver(reply);
    if (reply.containsKey(kPublisherAccount))
        Config::controller->getLoginSpecialData(reply.at(kPublisherAccount)["info"]);
    Global::viewManager->completeLoading();
}

void LoginResultControl::admit(const Value& record)
{
    // Without this field the flag keeps its former value.
    if (record.has("IOS"))
        Global::isAppStore = record["IOS"].toBool();
    Global::isInGame = true;
    Shell::initResource.emit();
    ManagerPlayer::initPlayer(record);
    Global::viewManager->removePopUp(Screen::SelectZoneControl);
    Global::viewManager->removePopUp(Screen::LoginView);
    // After a return to the login screen the lobby is still there, and would go on showing the former player.
    Global::viewManager->removePopUp(Screen::Lobby);
}

void LoginResultControl::handOver(const MsgTable& reply)
{
    ViewUnlockManager::instance().init(reply);
    HardGuideManager::initMsg(reply);
    FightCountManager::Instance().initPrice(reply.at(kRefillPrices));
}

void LoginResultControl::route()
{
    // A player who has a role goes straight on to initData. One without chooses a role first, and
    // only then is the registration step reported.
    if (Global::isInit != Global::kNoRole)
        return Shell::initData.emit();
    Global::viewManager->addPopUp(Screen::SelectRoleView);
    reportFunnel(FunnelStep::Registered);
}

void LoginResultControl::refuse(const std::string& reason)
{
    // The way back is opened even when the server has already given its reason; only the client's
    // own text is held back.
    offerAnotherTry();
    // The server's own words of why, which its listener has shown, say more than the client's.
    if (!MsgManager::saidByServer())
        Global::viewManager->alert(reason);
}

// A Facebook login closes its screen before the answer is known.
void LoginResultControl::offerAnotherTry()
{
    // While the login screen is still shown the player can correct the texts there, so the choice
    // of logins is not put over it.
    if (!Global::viewManager->isShown(Screen::LoginView))
        Global::viewManager->addPopUp(Screen::SelectLoginControl);
}

} // namespace vaq
