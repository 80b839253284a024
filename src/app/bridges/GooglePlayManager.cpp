#include "app/bridges/GooglePlayManager.h"

#include "app/Settings.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/So.h"
#include "core/ViewManager.h"
#include "platform/extensions/DesktopExtensions.h"

namespace vaq {
namespace {
/// In the local store: a list of objects with `player`, `zone`, `json` and `signature`.
constexpr const char* kWaitingReceipts = "lumacore.pendingReceipts";

/// Said to the player when the receipt cannot be kept on the device: the store still holds the purchase.
constexpr const char* kReceiptNotKept = "bridges.GooglePlayManager_0";
/// Said when the store did not make the purchase.
constexpr const char* kPurchaseNotMade = "bridges.GooglePlayManager_1";

void say(const char* key)
{
    if (Global::viewManager)
        Global::viewManager->alert(getLang(key));
}

/// Whether it waits for the player logged in, in this zone.
bool isFor(const Value& receipt)
{
    return receipt["player"].toInt64() == Global::playerID
        && receipt["zone"].toText() == Config::controller->gameServerId();
}

/// The receipt of the same purchase as it waits, with the player and zone it waits for; missing when none does.
Value waitingAs(const Value& receipt)
{
    for (const Value& waiting : So::getValue(kWaitingReceipts).items()) {
        if (waiting["json"] == receipt["json"])
            return waiting;
    }
    return {};
}

/// False when the receipt could not be written: it then holds for this run only.
bool keep(const Value& receipt)
{
    Value waiting = So::getValue(kWaitingReceipts);
    waiting.push(receipt);
    So::save(kWaitingReceipts, waiting);
    // A payment that the server has not seen must not be lost to a crash.
    return So::settle();
}

void drop(const Value& receipt)
{
    Value waiting = So::getValue(kWaitingReceipts);
    std::erase(waiting.editItems(), receipt);
    if (waiting.size() > 0)
        So::save(kWaitingReceipts, waiting);
    else
        So::forget(kWaitingReceipts);
}

/// False for a reply that says that the request never got as far as the payment check.
bool answersReceipt(const std::string& text)
{
    const auto reply = Value::parse(text);
    if (!reply)
        return false;
    const Value records = reply->isArray() ? *reply : Value::array({*reply});
    return std::ranges::none_of(records.items(), [](const Value& record) {
        const int code = record["msg"].toInt();
        return code == Msg::kServerClosed || code == Msg::kSessionExpired || code == Msg::kLoggedInElsewhere
            || code == Msg::kLoggedOut;
    });
}
} // namespace

GooglePlayManager& GooglePlayManager::getInstance()
{
    static GooglePlayManager instance;
    return instance;
}

GooglePlayManager::GooglePlayManager()
    : billing_(ExtensionContext::createExtensionContext(ExtensionIds::kBilling))
{
    if (billing_)
        billing_->status.connect(this, &GooglePlayManager::onStatus);
}

void GooglePlayManager::initialize()
{
    if (IOManager::http)
        IOManager::http->gaveUp.connect(this, &GooglePlayManager::onGaveUp);
    sending_.clear();
    if (billing_)
        billing_->call("initialize", Value::array({Settings::storePublicKey}));
    const Value waiting = So::getValue(kWaitingReceipts);
    for (const Value& receipt : waiting.items()) {
        if (isFor(receipt))
            deliver(receipt);
    }
}

void GooglePlayManager::onGaveUp(const std::string& method)
{
    // Only one request is given up at a time; a receipt given up is sent again when it is bought again.
    if (method == "google_billin_pay")
        sending_.clear();
}

void GooglePlayManager::purchase(const std::string& productID, double)
{
    if (isSupported)
        billing_->call("purchase", Value::array({productID, "inapp"}));
}

void GooglePlayManager::onStatus(const std::string& code, const std::string& data)
{
    if (code == "INIT_SUCCESS") {
        isSupported = true;
    } else if (code == "PURCHASE_SUCCESS" || code == "PURCHASE_ALREADY_OWNED") {
        productIDed = data;
        takeUp(data);
    } else if (code == "RESTORE_SUCCESS") {
        for (const std::string& product : std::exchange(toConsume_, {}))
            billing_->call("consume", Value::array({product}));
    } else if (code == "PURCHASE_ERROR") {
        Debug::Trace(code + ": " + data);
        say(kPurchaseNotMade);
    } else if (code == "INIT_ERROR" || code == "RESTORE_ERROR" || code == "CONSUME_ERROR") {
        Debug::Trace(code + ": " + data);
    }
}

// The store keeps the purchase until it is consumed, and the device keeps the receipt until the server has answered
// it: the purchase is consumed only after that, so that a run that ends on the way, or a receipt that the device cannot
// keep, leaves the store to hand it over again at the next start.
void GooglePlayManager::takeUp(const std::string& productID)
{
    const Value details = billing_->call("getPurchaseDetails", Value::array({productID}));
    const Value receipt = Value::object({{"player", Global::playerID}, {"zone", Config::controller->gameServerId()},
        {"json", details["_json"].toText()}, {"signature", details["_signature"].toText()}});
    if (receipt["json"].toText().empty()) {
        Debug::Trace("the store has no details of " + productID);
        return;
    }
    if (const Value waiting = waitingAs(receipt); !waiting.isMissing()) {
        // Bought again while its receipt waits for this player: sent again, unless it is on its way. Handed over at
        // the start of another player's login, it waits for its own.
        if (!sending_.contains(waiting["json"].toText()) && isFor(waiting))
            deliver(waiting);
        return;
    }
    if (!keep(receipt))
        say(kReceiptNotKept);
    deliver(receipt);
}

void GooglePlayManager::deliver(const Value& receipt)
{
    purchase_json = receipt["json"].toText();
    purchase_signature = receipt["signature"].toText();
    sending_.insert(purchase_json);
    const auto onReply = [receipt](const std::string& text) {
        GooglePlayManager& manager = getInstance();
        manager.sending_.erase(receipt["json"].toText());
        if (answersReceipt(text)) {
            drop(receipt);
            manager.consume(receipt);
        }
        Parser::parse(text);
    };
    Service::Instance().google_billin_pay(
        onReply, percentEncode(purchase_json, "~"), percentEncode(purchase_signature, "~"));
}

void GooglePlayManager::consume(const Value& receipt)
{
    if (!billing_)
        return;
    const auto bought = Value::parse(receipt["json"].toText());
    const std::string productID = bought ? (*bought)["productId"].toText() : "";
    // A receipt of an older purchase of the product must not consume a newer one that the server has not seen.
    const Value details = billing_->call("getPurchaseDetails", Value::array({productID}));
    if (productID.empty() || details["_json"] != receipt["json"])
        return;
    toConsume_.push_back(productID);
    billing_->call("restore");
}

} // namespace vaq
