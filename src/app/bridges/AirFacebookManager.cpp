/*
 * Calls to the extension go out under numbered tickets, and its status events bring the answers
 * back to the stored responses. A login runs through several of them: open a session unless one is
 * open, read the profile, hand its id to Yor5Manager, then let the account answer decide whether
 * the login pop-up returns. init must come first, since until it obtains a context a request is
 * dropped and its response never runs.
 */
#include "app/bridges/AirFacebookManager.h"

#include "app/Settings.h"
#include "app/bridges/Yor5Manager.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "platform/extensions/DesktopExtensions.h"

namespace vaq {
namespace {
void traceResponse(const Value& response)
{
    Debug::Trace("Facebook response: " + response.json());
}
} // namespace

const std::string& AirFacebookManager::APP_ID = Settings::facebookAppId;

AirFacebookManager& AirFacebookManager::Instance()
{
    static AirFacebookManager instance;
    return instance;
}

void AirFacebookManager::init()
{
    facebook_ = ExtensionContext::createExtensionContext(ExtensionIds::kFacebook);
    if (!facebook_)
        return;
    facebook_->status.connect(this, &AirFacebookManager::onStatus);
    Yor5Manager::Instance().answered.connect(this, &AirFacebookManager::onAccountAnswered);
    facebook_->call("init", Value::array({APP_ID}));
}

void AirFacebookManager::FBLogin(const Reply& callback)
{
    // Stored because the profile arrives in a later event; a second login before then replaces it.
    loginCallback_ = callback;
    if (facebook_ && facebook_->call("isSessionOpen").toBool())
        requestProfile();
    else
        request("openSessionWithReadPermissions", {extendedPermissions}, then(&AirFacebookManager::onSessionOpened));
}

void AirFacebookManager::FBLogout()
{
    if (facebook_)
        facebook_->call("closeSessionAndClearTokenInformation");
}

void AirFacebookManager::gotoShare(const Value& obj)
{
    request("dialog", {"feed", obj}, {});
}

void AirFacebookManager::inviteFriends(const Value& obj)
{
    request("dialog", {"apprequests", obj}, &traceResponse);
}

void AirFacebookManager::dialog(const std::string& method, const Value&, Response callback, bool allowNativeUI)
{
    request("dialog", {method, nullptr, allowNativeUI}, std::move(callback));
}

void AirFacebookManager::getFriends()
{
    const Value parameters = Value::object({{"fields", "installed,first_name,last_name,picture"}});
    request("requestWithGraphPath", {"me/friends", parameters, "GET"}, &traceResponse);
}

void AirFacebookManager::FBAds()
{
    if (facebook_)
        facebook_->call("publishInstall", Value::array({APP_ID}));
}

void AirFacebookManager::request(const std::string& function, Value::Items arguments, Response callback)
{
    if (!facebook_)
        return;
    const std::string ticket = std::to_string(++lastTicket_);
    // Registered before the call, so an answer that comes during the call still finds its entry. A
    // first request of {"feed", obj} reaches the extension as {"1", "feed", obj}.
    pending_[ticket] = std::move(callback);
    arguments.insert(arguments.begin(), ticket);
    facebook_->call(function, std::move(arguments));
}

// Extracting the entry before running it means a ticket is answered once, and the response may add
// new requests to the map, as onSessionOpened does. A level that does not parse is passed on as
// null.
void AirFacebookManager::onStatus(const std::string& code, const std::string& level)
{
    // An event that answers nothing must not start a login: only the player does.
    if (const auto answered = pending_.extract(code))
        call(answered.mapped(), Value::parse(level).value_or(nullptr));
}

void AirFacebookManager::onSessionOpened(const Value& outcome)
{
    traceResponse(outcome);
    if (outcome["success"].toBool())
        requestProfile();
}

void AirFacebookManager::requestProfile()
{
    request("requestWithGraphPath", {"/me", nullptr, "GET"}, then(&AirFacebookManager::onProfile));
}

void AirFacebookManager::onProfile(const Value& profile)
{
    if (!profile.isObject())
        return;
    fbuid_ = profile["id"].toText();
    // A second profile that arrives before the account answer finds the flag set and does not show
    // the indicator again. The flag is raised before the account login starts, so an answer during
    // that call is recognised.
    if (!std::exchange(awaitsAccountService_, true))
        Global::viewManager->showLoading();
    Yor5Manager::Instance().Yor5userLogin(fbuid_, "", loginCallback_, true);
    Global::viewManager->removePopUp(Screen::SelectLoginControl);
    FBAds();
}

void AirFacebookManager::onAccountAnswered(bool isAccepted)
{
    // Account answers that come while no Facebook login waits are ignored, leaving the indicator
    // and pop-ups alone.
    if (!std::exchange(awaitsAccountService_, false))
        return;
    // The login request shows the indicator itself, and takes it away even when the player gives up on it.
    Global::viewManager->completeLoading();
    if (!isAccepted)
        Global::viewManager->addPopUp(Screen::SelectLoginControl);
}

} // namespace vaq
