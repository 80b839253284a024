#include "app/bridges/GooglePlayManager.h"

#include "app/Settings.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/So.h"
#include "platform/extensions/DesktopExtensions.h"

namespace vaq {
namespace {
/// In the local store: a list of objects with `player`, `zone`, `json` and `signature`.
constexpr const char* kWaitingReceipts = "lumacore.pendingReceipts";

void keep(const Value& receipt)
{
    Value waiting = So::getValue(kWaitingReceipts);
    waiting.push(receipt);
    So::save(kWaitingReceipts, waiting);
    // A payment that the server has not seen must not be lost to a crash.
    So::settle();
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
    if (billing_)
        billing_->call("initialize", Value::array({Settings::storePublicKey}));
    const Value waiting = So::getValue(kWaitingReceipts);
    for (const Value& receipt : waiting.items()) {
        if (receipt["player"].toInt64() == Global::playerID
            && receipt["zone"].toText() == Config::controller->gameServerId())
            deliver(receipt);
    }
}

void GooglePlayManager::purchase(const std::string& productID, double)
{
    if (isSupported)
        billing_->call("purchase", Value::array({productID, "inapp"}));
}

void GooglePlayManager::consume()
{
    if (billing_)
        billing_->call("restore");
}

void GooglePlayManager::onStatus(const std::string& code, const std::string& data)
{
    if (code == "INIT_SUCCESS") {
        isSupported = true;
    } else if (code == "PURCHASE_SUCCESS" || code == "PURCHASE_ALREADY_OWNED") {
        productIDed = data;
        consume();
    } else if (code == "RESTORE_SUCCESS") {
        billing_->call("consume", Value::array({productIDed}));
    } else if (code == "CONSUME_SUCCESS") {
        // Another purchase may have replaced `productIDed` meanwhile; the store's word on what it consumed holds.
        onConsumed(data.empty() ? productIDed : data);
    } else if (code == "INIT_ERROR" || code == "PURCHASE_ERROR" || code == "RESTORE_ERROR" || code == "CONSUME_ERROR") {
        Debug::Trace(code + ": " + data);
    }
}

void GooglePlayManager::onConsumed(const std::string& productID)
{
    const Value details = billing_->call("getPurchaseDetails", Value::array({productID}));
    const Value receipt = Value::object({{"player", Global::playerID}, {"zone", Config::controller->gameServerId()},
        {"json", details["_json"].toText()}, {"signature", details["_signature"].toText()}});
    keep(receipt);
    deliver(receipt);
}

void GooglePlayManager::deliver(const Value& receipt)
{
    purchase_json = receipt["json"].toText();
    purchase_signature = receipt["signature"].toText();
    const auto onReply = [receipt](const std::string& text) {
        if (answersReceipt(text))
            drop(receipt);
        Parser::parse(text);
    };
    Service::Instance().google_billin_pay(
        onReply, percentEncode(purchase_json, "~"), percentEncode(purchase_signature, "~"));
}

} // namespace vaq
