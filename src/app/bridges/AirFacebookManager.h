// The bridge to Facebook: a login that ends in the publisher login, sharing and invitations.
// On a device without the extension every operation does nothing.
#pragma once

#include "core/Reply.h"
#include "platform/ExtensionContext.h"

#include <map>

namespace vaq {

class AirFacebookManager : public Object {
public:
    /// Gets null when there is no response object.
    using Response = std::function<void(const Value& response)>;

    static const std::string& APP_ID;
    static inline const Value extendedPermissions = Value::array({"basic_info", "read_friendlists"});

    static AirFacebookManager& Instance();

    void init();
    /// `callback` gets the game server's reply to the login.
    void FBLogin(const Reply& callback);
    void FBLogout();
    /// Empty until a login has received it.
    const std::string& getFacebookID() const { return fbuid_; }
    void gotoShare(const Value& obj);
    void inviteFriends(const Value& obj);
    /// Opens the dialog of that method without parameters.
    void dialog(
        const std::string& method, const Value& parameters = {}, Response callback = {}, bool allowNativeUI = true);
    void getFriends();
    /// Publishes the install.
    void FBAds();

private:
    AirFacebookManager() = default;

    /// Calls the extension with a ticket before the arguments; the status event with that code is the answer.
    void request(const std::string& function, Value::Items arguments, Response callback);
    void onStatus(const std::string& code, const std::string& level);
    void onSessionOpened(const Value& outcome);
    void requestProfile();
    void onProfile(const Value& profile);
    void onAccountAnswered(bool isAccepted);

    Ref<ExtensionContext> facebook_;
    std::string fbuid_;
    Reply loginCallback_;
    std::map<std::string, Response> pending_;
    int lastTicket_ = 0;
    bool awaitsAccountService_ = false;
};

} // namespace vaq
