// Buys the premium currency in the store: purchase, restore, consume, then the receipt goes to the game server,
// which alone credits it. A receipt stays on the device until the server has answered it.
#pragma once

#include "platform/ExtensionContext.h"

namespace vaq {

class GooglePlayManager : public Object {
public:
    static GooglePlayManager& getInstance();

    /// Call after each login: it also sends the receipts that this player still has waiting for this zone.
    void initialize();
    /// Does nothing until the store has reported a successful start.
    void purchase(const std::string& productID, double amount = 0);
    void consume();

    bool isSupported = false;
    /// The product that the store last reported as bought or owned.
    std::string productIDed;
    // What was last sent to the server.
    std::string purchase_json;
    std::string purchase_signature;

private:
    GooglePlayManager();
    void onStatus(const std::string& code, const std::string& data);
    void onConsumed(const std::string& productID);
    void deliver(const Value& receipt);

    Ref<ExtensionContext> billing_;
};

} // namespace vaq
