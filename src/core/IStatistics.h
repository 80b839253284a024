// The reports that the game makes to the platform's statistics.
#pragma once

#include "base/Value.h"

namespace vaq {

// Reports go one way: every method is void, so the game cannot learn here whether a report got
// through. All of them are pure virtual, so an implementation must define each one, if only with
// an empty body, before it can be created.
class IStatistics {
public:
    // Lets an implementation be deleted through a pointer to this interface with its own
    // destructor run.
    virtual ~IStatistics() = default;

    virtual void onStart() = 0;
    virtual void onDeactivate() = 0;
    virtual void setGameServer(const std::string& gameServer) = 0;
    virtual void setAccountID(const std::string& accountId) = 0;
    virtual void setAccountType(int accountType) = 0;
    virtual void setAccountName(const std::string& accountName) = 0;
    virtual void setLevel(int level) = 0;
    virtual void setGender(int gender) = 0;
    virtual void setAge(int age) = 0;
    // The product, the amounts and the payment type are given only here. onChargeSuccess repeats
    // just the order id, so an implementation that needs the amounts at that point has to keep
    // them by `orderId`.
    virtual void onChargeRequest(const std::string& orderId, const std::string& iapId, double currencyAmount,
        const std::string& currencyType, double virtualCurrencyAmount, const std::string& paymentType) = 0;
    virtual void onChargeSuccess(const std::string& orderId) = 0;
    virtual void onReward(double virtualCurrencyAmount, const std::string& reason) = 0;
    virtual void onPurchase(const std::string& item, int itemNumber, double priceInVirtualCurrency) = 0;
    virtual void onUse(const std::string& item, int itemNumber) = 0;
    virtual void onMissionBegin(const std::string& missionId) = 0;
    virtual void onMissionCompleted(const std::string& missionId) = 0;
    virtual void onMissionFailed(const std::string& missionId, const std::string& cause) = 0;
    /// `value` is as a rule an object of named fields.
    virtual void onEvent(const std::string& eventId, const Value& value, bool status = false) = 0;
    // Carries no value, unlike onEvent, and `status` has no default here, so the caller must state
    // it.
    virtual void onEventSuccess(const std::string& eventId, bool status) = 0;
    /// A purchase paid with the premium currency.
    virtual void onGaBuy(
        const std::string& productID, const std::string& productName, double price, int count = 1, double tax = 0) = 0;
};

} // namespace vaq
