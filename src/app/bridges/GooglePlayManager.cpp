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

#include <charconv>
#include <optional>

namespace vaq {
namespace {
/// In the local store: a list of objects with `player`, `zone`, `json` and `signature`.
constexpr const char* kWaitingReceipts = "lumacore.pendingReceipts";

/// Said to the player when the receipt cannot be kept on the device: the store still holds the purchase.
constexpr const char* kReceiptNotKept = "bridges.GooglePlayManager_0";
/// Said when the store could not record the purchase, and so did not make it.
constexpr const char* kPurchaseNotMade = "bridges.GooglePlayManager_1";
/// Said when the server has not credited a receipt yet: it is sent again.
constexpr const char* kGoldWillCome = "bridges.GooglePlayManager_2";
/// Said on a tap on an offer whose purchase on this device waits for another player.
constexpr const char* kWaitsForAnother = "bridges.GooglePlayManager_3";

// The server's answers about a receipt, each with its `orderId`.
constexpr int kOrderCredited = 2205; ///< now or before
constexpr int kNotAReceipt = 2206;

/// Who bought a purchase: the player and the zone that they were logged in to (empty where none was chosen).
struct Buyer {
    int64_t player = 0;
    std::string zone;
    bool operator==(const Buyer&) const = default;
};

Buyer loggedIn()
{
    return {Global::playerID, Config::controller->gameServerId()};
}

Buyer buyerOf(const Value& receipt)
{
    return {receipt["player"].toInt64(), receipt["zone"].toText()};
}

/// The store keeps it with the purchase, and the receipt carries it to the server: "player:zone".
std::string payloadOf(const Buyer& buyer)
{
    return std::to_string(buyer.player) + ":" + buyer.zone;
}

/// None for a purchase made before purchases named their buyer.
std::optional<Buyer> buyerIn(const std::string& payload)
{
    const auto parts = split(payload, ":");
    if (parts.size() != 2)
        return std::nullopt;
    int64_t player = 0;
    const auto [end, error] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), player);
    if (error != std::errc() || end != parts[0].data() + parts[0].size() || player <= 0)
        return std::nullopt;
    return Buyer{player, parts[1]};
}

/// The order id of the store's purchase text; empty when it is no receipt.
std::string orderOf(const std::string& json)
{
    const auto bought = Value::parse(json);
    if (!bought || !bought->isObject() || (*bought)["productId"].toText().empty())
        return "";
    return (*bought)["orderId"].toText();
}

bool isReadable(const Value& receipt)
{
    return receipt.isObject() && !orderOf(receipt["json"].toText()).empty() && receipt["player"].toInt64() > 0;
}

void say(const char* key)
{
    if (Global::viewManager)
        Global::viewManager->alert(getLang(key));
}

/// The receipts that wait on the device, after those that cannot be read are set aside.
Value waitingReceipts()
{
    const Value waiting = So::getValue(kWaitingReceipts);
    Value readable = Value::array();
    for (const Value& receipt : waiting.items()) {
        if (isReadable(receipt))
            readable.push(receipt);
        else
            Debug::Trace("set aside a waiting receipt that cannot be read: " + receipt.json());
    }
    if (waiting.isMissing() || (waiting.isArray() && readable.size() == waiting.size()))
        return readable;
    if (!waiting.isArray())
        Debug::Trace("set aside waiting receipts that cannot be read: " + waiting.json());
    if (readable.size() > 0)
        So::save(kWaitingReceipts, readable);
    else
        So::forget(kWaitingReceipts);
    return readable;
}

/// The receipt of the same purchase as it waits, with the player and zone it waits for; missing when none does.
Value waitingAs(const std::string& json)
{
    const Value receipts = waitingReceipts();
    for (const Value& waiting : receipts.items()) {
        if (waiting["json"].toText() == json)
            return waiting;
    }
    return {};
}

/// False when the receipt could not be written: it then holds for this run only.
bool keep(const Value& receipt)
{
    Value waiting = waitingReceipts();
    waiting.push(receipt);
    So::save(kWaitingReceipts, waiting);
    // A payment that the server has not seen must not be lost to a crash.
    return So::settle();
}

void drop(const Value& receipt)
{
    Value waiting = waitingReceipts();
    std::erase(waiting.editItems(), receipt);
    if (waiting.size() > 0)
        So::save(kWaitingReceipts, waiting);
    else
        So::forget(kWaitingReceipts);
}

enum class Verdict { Credited, NotAReceipt, NotYet };

/// Only the server's word that the order is credited, now or before, lets its purchase go; a server error, another
/// refusal or a closed session leave it to be sent again.
Verdict verdictOn(const Value& records, const std::string& orderId)
{
    for (const Value& record : records.items()) {
        if (record["orderId"].toText() != orderId)
            continue;
        if (record["msg"].toInt() == kOrderCredited)
            return Verdict::Credited;
        if (record["msg"].toInt() == kNotAReceipt)
            return Verdict::NotAReceipt;
    }
    return Verdict::NotYet;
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
    asked_.clear();
    if (billing_)
        billing_->call("initialize", Value::array({Settings::storePublicKey}));
    const Value waiting = waitingReceipts();
    for (const Value& receipt : waiting.items()) {
        if (buyerOf(receipt) == loggedIn() && !sending_.contains(receipt["json"].toText()))
            deliver(receipt);
    }
}

void GooglePlayManager::onGaveUp(const std::string& method)
{
    // Only one request is given up at a time; a receipt given up is sent again at the next login, or when it is
    // bought again.
    if (method == "google_billin_pay") {
        sending_.clear();
        say(kGoldWillCome);
    }
}

void GooglePlayManager::purchase(const std::string& productID, double)
{
    if (!isSupported)
        return;
    asked_.insert(productID);
    billing_->call("purchase", Value::array({productID, "inapp", payloadOf(loggedIn())}));
}

void GooglePlayManager::onStatus(const std::string& code, const std::string& data)
{
    if (code == "INIT_SUCCESS") {
        isSupported = true;
    } else if (code == "PURCHASE_SUCCESS" || code == "PURCHASE_ALREADY_OWNED") {
        productIDed = data;
        takeUp(data, asked_.erase(data) > 0);
    } else if (code == "RESTORE_SUCCESS") {
        for (const std::string& product : std::exchange(toConsume_, {}))
            billing_->call("consume", Value::array({product}));
    } else if (code == "CONSUME_SUCCESS") {
        if (toBuyAgain_.erase(data) > 0)
            purchase(data);
    } else if (code == "PURCHASE_ERROR") {
        Debug::Trace(code + ": " + data);
        asked_.clear();
        // A cancel or another error of the store shows nothing; a purchase that the store could not record is not
        // made, and the player should know why.
        if (data.starts_with(BillingData::kNotRecorded))
            say(kPurchaseNotMade);
    } else if (code == "INIT_ERROR" || code == "RESTORE_ERROR" || code == "CONSUME_ERROR") {
        Debug::Trace(code + ": " + data);
    }
}

// The store keeps the purchase until it is consumed, and the device keeps the receipt until the server has credited
// it: the purchase is consumed only after that, so that a run that ends on the way, or a receipt that the device cannot
// keep, leaves the store to hand it over again at the next start. It goes only to its buyer.
void GooglePlayManager::takeUp(const std::string& productID, bool isTapped)
{
    const Value details = billing_->call("getPurchaseDetails", Value::array({productID}));
    const std::string json = details["_json"].toText();
    if (orderOf(json).empty()) {
        // Never to be credited, it would block its offer for good.
        Debug::Trace("set aside a purchase of " + productID + " that cannot be read: " + details.json());
        setAside(productID, isTapped);
        return;
    }
    const Value waiting = waitingAs(json);
    // A purchase made before purchases named their buyer goes to the player its receipt waits for, or else to the
    // player who holds it now.
    const Buyer buyer =
        buyerIn(details["_payload"].toText()).value_or(waiting.isMissing() ? loggedIn() : buyerOf(waiting));
    if (buyer != loggedIn()) {
        // It waits for its buyer's next login on this device.
        if (isTapped)
            say(kWaitsForAnother);
        return;
    }
    if (!waiting.isMissing()) {
        // Bought again while its receipt waits: sent again, unless it is on its way.
        if (!sending_.contains(json))
            deliver(waiting);
        return;
    }
    const Value receipt = Value::object({{"player", buyer.player}, {"zone", buyer.zone}, {"json", json},
        {"signature", details["_signature"].toText()}});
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
        const std::string json = receipt["json"].toText();
        manager.sending_.erase(json);
        const auto reply = Value::parse(text);
        const Value records = !reply ? Value::array() : reply->isArray() ? *reply : Value::array({*reply});
        const Verdict verdict = verdictOn(records, orderOf(json));
        if (verdict == Verdict::NotAReceipt)
            Debug::Trace("set aside a receipt that the server takes for none: " + json);
        if (verdict != Verdict::NotYet) {
            drop(receipt);
            manager.consume(receipt);
        }
        // The player hears that the gold will come, in place of a box that says the server failed.
        const bool isServerError = std::ranges::any_of(
            records.items(), [](const Value& record) { return record["msg"].toInt() == Msg::kServerError; });
        if (!isServerError)
            Parser::parse(text);
        if (verdict == Verdict::NotYet)
            say(kGoldWillCome);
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

void GooglePlayManager::setAside(const std::string& productID, bool buysAgain)
{
    if (buysAgain)
        toBuyAgain_.insert(productID);
    toConsume_.push_back(productID);
    billing_->call("restore");
}

} // namespace vaq
