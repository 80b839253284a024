// What the game asks of the platform it was built for: accounts, payments and the entered zone.
#pragma once

#include "base/Ref.h"
#include "core/Reply.h"

#include <vector>

namespace vaq {

class Texture;

class IControl {
public:
    virtual ~IControl() = default;

    /// Whether the login panel asks for a name and a password.
    virtual bool isShowLogin() const = 0;
    /// `callback` gets the game server's reply to the login.
    virtual void login(const Reply& callback, const std::string& account, const std::string& password,
        const std::string& platformId = "") = 0;
    /// False when a registration is answered like a login.
    virtual bool isLocalRegist() const = 0;
    virtual void regist(const Reply& callback, const std::string& account, const std::string& password,
        const std::string& platformId = "") = 0;
    /// The picture of the home screen's user-centre button; null for no button.
    virtual Ref<Texture> userCenterImage() const = 0;
    virtual void openUserCenter() = 0;
    virtual void showRecharge(double money) = 0;
    /// Whether a chosen offer goes straight to showRecharge.
    virtual bool isDirectRecharge() const = 0;
    virtual void logout() = 0;
    virtual void tuvikPayment(double sum, const std::string& cardNumber, const std::string& cardPass, int type) = 0;
    /// Starts the services that need a logged-in player; runs again after every login.
    virtual void Init() = 0;
    /// The outcome reaches the player only through the game server.
    virtual void InAppPurchase(const std::string& productID, double amount = 0) = 0;
    virtual void GetProductDetails(const std::vector<std::string>& productArr) = 0;
    virtual void setGameServerId(const std::string& id) = 0;
    virtual std::string gameServerId() const = 0;
};

} // namespace vaq
