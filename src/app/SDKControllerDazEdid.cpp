/*
 * Passes the game's login, sharing, payment and analytics calls on to singleton bridges and keeps
 * little itself: the platform id and the three ids that getLoginSpecialData copies out. The
 * constructor starts the Facebook bridge, while the store and analytics bridges are started
 * separately by Init. Login results do not come back through this class: callback goes straight to
 * the bridge.
 */
#include "app/SDKControllerDazEdid.h"

#include "app/Settings.h"
#include "app/bridges/AirFacebookManager.h"
#include "app/bridges/GAManager.h"
#include "app/bridges/GooglePlayManager.h"
#include "app/bridges/Yor5Manager.h"
#include "core/So.h"

namespace vaq {

SDKControllerDazEdid::SDKControllerDazEdid()
{
    platformID = Yor5Manager::kPlatform;
    AirFacebookManager::Instance().init();
}

void SDKControllerDazEdid::login(
    const Reply& callback, const std::string& account, const std::string& password, const std::string&)
{
    Yor5Manager::Instance().Yor5userLogin(account, password, callback);
    // Saved without looking at the outcome, which only callback learns.
    So::save("lumacore.accountLogined", "1");
}

void SDKControllerDazEdid::loginFB(const Reply& callback)
{
    AirFacebookManager::Instance().FBLogin(callback);
}

void SDKControllerDazEdid::inviteFB()
{
    AirFacebookManager::Instance().inviteFriends(Value::object({{"message", "Come on!"}, {"to", ""}}));
}

void SDKControllerDazEdid::shareFB()
{
    AirFacebookManager::Instance().gotoShare(Value::object({
        {"message", Settings::shareMessage},
        {"name", "《Torvan fighting》"},
        {"picture", Settings::materialServerUrl + "qeb_material/th.png"},
        {"link", Settings::fanPageUrl},
        {"caption", "Yor5"},
        {"description", ""},
    }));
}

std::string SDKControllerDazEdid::getUserFbID() const
{
    return AirFacebookManager::Instance().getFacebookID();
}

// Overwrites the three ids together, so they belong to the info passed last.
void SDKControllerDazEdid::getLoginSpecialData(const Value& info)
{
    acc = info["acc"].toText();
    zun_userid = info["zun_userid"].toText();
    vumlok_userid = info["vumlok_userid"].toText();
}

void SDKControllerDazEdid::Init()
{
    GooglePlayManager::getInstance().initialize();
    GAManager::getInstance().Init();
}

void SDKControllerDazEdid::InAppPurchase(const std::string& productID, double amount)
{
    // With an empty id nothing reaches the store, and the caller gets no sign of it.
    if (!productID.empty())
        GooglePlayManager::getInstance().purchase(productID, amount);
}

void SDKControllerDazEdid::onGaBuy(
    const std::string& productID, const std::string& productName, double price, int count, double tax)
{
    GAManager::getInstance().buildTransaction(productID, productName, price, count, tax);
}

} // namespace vaq
