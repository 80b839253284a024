// The platform controller that does nothing. Callers reach it, or an edition's, through Config::controller.
#pragma once

#include "core/IControl.h"
#include "core/IStatistics.h"

namespace vaq {

class Stage;

class DefaultController : public Object, public IControl, public IStatistics {
public:
    bool isShowLogin() const override { return true; }
    void login(const Reply&, const std::string&, const std::string&, const std::string& = "") override {}
    bool isLocalRegist() const override { return true; }
    void regist(const Reply&, const std::string&, const std::string&, const std::string& = "") override {}
    Ref<Texture> userCenterImage() const override { return nullptr; }
    void openUserCenter() override {}
    void showRecharge(double) override {}
    bool isDirectRecharge() const override { return false; }
    void logout() override {}
    void tuvikPayment(double, const std::string&, const std::string&, int) override {}
    void Init() override {}
    void InAppPurchase(const std::string&, double = 0) override {}
    void GetProductDetails(const std::vector<std::string>&) override {}
    void setGameServerId(const std::string&) override {}
    std::string gameServerId() const override { return ""; }

    void onStart() override {}
    void onDeactivate() override {}
    void setGameServer(const std::string&) override {}
    void setAccountID(const std::string&) override {}
    void setAccountType(int) override {}
    void setAccountName(const std::string&) override {}
    void setLevel(int) override {}
    void setGender(int) override {}
    void setAge(int) override {}
    void onChargeRequest(
        const std::string&, const std::string&, double, const std::string&, double, const std::string&) override
    {
    }
    void onChargeSuccess(const std::string&) override {}
    void onReward(double, const std::string&) override {}
    void onPurchase(const std::string&, int, double) override {}
    void onUse(const std::string&, int) override {}
    void onMissionBegin(const std::string&) override {}
    void onMissionCompleted(const std::string&) override {}
    void onMissionFailed(const std::string&, const std::string&) override {}
    void onEvent(const std::string&, const Value&, bool = false) override {}
    void onEventSuccess(const std::string&, bool) override {}
    void onGaBuy(const std::string&, const std::string&, double, int = 1, double = 0) override {}

    /// As `login`, with a Facebook identity.
    virtual void loginFB(const Reply& /*callback*/) {}
    virtual void loginGuest(const Reply& /*callback*/) {}
    virtual void inviteFB() {}
    virtual void shareFB() {}
    virtual void setStageFB(const Ref<Stage>& /*stage*/) {}
    /// Empty until a Facebook login.
    virtual std::string getUserFbID() const { return ""; }
    virtual void showFloatButton() {}
    /// The application came back from the background.
    virtual void Pause() {}
    /// Asked on the back key; false opens the exit box.
    virtual bool Quit() { return false; }
    virtual bool CheckAppOnForeground() { return true; }
    virtual void ApplySilentSwitch() {}
    /// The zone's id at an outside application market.
    virtual void setGameSvrId_KY(int /*id*/) {}
    virtual void initNotification() {}
    virtual void getLoginSpecialData(const Value& /*info*/) {}
    /// True lists the recharge offers; false shows one pay button.
    virtual bool isRechargeItem() const { return true; }
    virtual void setLog() {}
};

} // namespace vaq
