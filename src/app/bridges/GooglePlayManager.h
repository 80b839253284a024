// Buys the premium currency in the store: purchase, then the receipt goes to the game server, which alone credits it,
// and once the server has said that it is credited the purchase is consumed (restore, consume). A receipt stays on the
// device, and the purchase in the store, until then (one that the server takes for no receipt leaves the store, so that
// its offer can be bought again, and waits on the device); each purchase names its buyer, and goes only to that player
// and zone.
#pragma once

#include "platform/ExtensionContext.h"

#include <set>

namespace vaq {

class GooglePlayManager : public Object {
public:
    static GooglePlayManager& getInstance();

    /// Call after each login: it also sends the receipts that this player still has waiting for this zone.
    void initialize();
    /// Does nothing until the store has reported a successful start.
    void purchase(const std::string& productID, double amount = 0);

    bool isSupported = false;
    /// The product that the store last reported as bought or owned.
    std::string productIDed;
    // What was last sent to the server.
    std::string purchase_json;
    std::string purchase_signature;

private:
    GooglePlayManager();
    void onStatus(const std::string& code, const std::string& data);
    void onGaveUp(const std::string& method);
    /// How the store handed over a purchase: bought at a tap, owned already at a tap, or owned at the start.
    enum class Take { JustBought, Tapped, HandedOver };
    void takeUp(const std::string& productID, Take how);
    /// True the first time that the player is to be told `what` about that purchase, once its waiting receipt keeps
    /// on the device that it was.
    bool isFirstTold(const std::string& json, const char* what);
    void deliver(const Value& receipt);
    void consume(const Value& receipt);
    /// Drops the receipts of that product whose orders are credited: the store has let it go.
    void dropConsumed(const std::string& productID);
    /// Consumes a purchase that the server takes for no receipt, once the device holds its receipt.
    void setAsideRefused(const Value& receipt);
    /// Consumes a purchase that cannot be read, so that its offer can be bought again: at once, after a tap.
    void setAside(const std::string& productID, bool buysAgain);

    Ref<ExtensionContext> billing_;
    /// Products whose receipts the server has answered, for the store's next restore.
    std::vector<std::string> toConsume_;
    /// The receipts (their store's text) on their way to the server.
    std::set<std::string> sending_;
    /// Products whose purchase the player asked for, until the store answers.
    std::set<std::string> asked_;
    /// What the player has been told of each purchase (its order and what), as its waiting receipt keeps it.
    std::set<std::string> told_;
    /// The receipts on their way for a player who tapped, not for the buyer whom they name.
    std::set<std::string> handingOver_;
    /// The receipts sent in this run for a player who tapped: each is offered once a run.
    std::set<std::string> offered_;
    /// Products to buy once a purchase of them that could not be read is consumed.
    std::set<std::string> toBuyAgain_;
};

} // namespace vaq
