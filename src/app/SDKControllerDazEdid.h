// This edition's controller: login through the publisher's account service or Facebook, payment through the
// store's in-app billing, and web analytics.
#pragma once

#include "app/CommonController.h"

namespace vaq {

class SDKControllerDazEdid : public CommonController {
public:
    /// Starts the Facebook bridge.
    SDKControllerDazEdid();

    void login(const Reply& callback, const std::string& account, const std::string& password,
        const std::string& platformId = "") override;
    void loginFB(const Reply& callback) override;
    void inviteFB() override;
    void shareFB() override;
    std::string getUserFbID() const override;
    /// Accounts are made at the publisher, not in the game.
    bool isLocalRegist() const override { return false; }
    void regist(const Reply&, const std::string&, const std::string&, const std::string& = "") override {}
    void getLoginSpecialData(const Value& info) override;
    void Init() override;
    void InAppPurchase(const std::string& productID, double amount = 0) override;
    void onGaBuy(const std::string& productID, const std::string& productName, double price, int count = 1,
        double tax = 0) override;

    // From the last login reply.
    std::string acc;
    std::string zun_userid;
    std::string vumlok_userid;
};

} // namespace vaq
