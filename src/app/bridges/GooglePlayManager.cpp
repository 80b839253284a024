#include "app/bridges/GooglePlayManager.h"

#include "app/Settings.h"
#include "base/Purchase.h"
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
#include "data/manager/ManagerPlayer.h"
#include "platform/extensions/DesktopExtensions.h"

#include <functional>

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
/// Said when a purchase that waited for a player whom no one can reach any more went to the player who tapped.
constexpr const char* kHandedOver = "bridges.GooglePlayManager_4";

// What a purchase tells its player, each at most once for a purchase; kept with its waiting receipt.
constexpr const char* kToldGold = "gold";
constexpr const char* kToldAnother = "another";
constexpr const char* kToldNotAReceipt = "notAReceipt";
constexpr const char* kToldHandedOver = "handedOver";
/// In a waiting receipt: the server has credited its order, and its purchase is to be consumed.
constexpr const char* kCredited = "isCredited";

using purchase::Buyer;

Buyer loggedIn()
{
    return {Global::playerID, Global::zone};
}

/// The order as the server keys it; empty when it is no receipt.
std::string orderOf(const std::string& json)
{
    const auto bought = purchase::boughtIn(json);
    return bought ? purchase::orderOf(*bought) : "";
}

/// The buyer that the purchase names, else the player that its receipt waits for (the zone is left open by a receipt
/// that was kept before the server's zone was known).
Buyer buyerOf(const Value& receipt)
{
    const auto bought = purchase::boughtIn(receipt["json"].toText());
    const auto named = bought ? purchase::buyerOf(*bought) : std::nullopt;
    return named.value_or(Buyer{receipt["player"].toInt64(), receipt["serverZone"].toInt()});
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

void drop(const std::string& json)
{
    Value waiting = waitingReceipts();
    std::erase_if(waiting.editItems(), [&](const Value& receipt) { return receipt["json"].toText() == json; });
    if (waiting.size() > 0)
        So::save(kWaitingReceipts, waiting);
    else
        So::forget(kWaitingReceipts);
}

/// Changes the waiting receipt of that purchase (of its order), where one waits.
void amend(const std::string& json, const std::function<void(Value&)>& change)
{
    const std::string order = orderOf(json);
    Value waiting = waitingReceipts();
    for (Value& receipt : waiting.editItems()) {
        if (orderOf(receipt["json"].toText()) == order)
            change(receipt);
    }
    if (waiting.size() > 0)
        So::save(kWaitingReceipts, waiting);
}

enum class Verdict { Credited, NotAReceipt, ForAnother, NotYet };

/// Only the server's word that this order is credited, now or before, lets its purchase go; a server error, a
/// refusal, an answer about another order or a closed session leave it to be sent again.
Verdict verdictOn(const Value& records, const std::string& order)
{
    Verdict verdict = Verdict::NotYet;
    for (const Value& record : records.items()) {
        if (order.empty() || record["orderId"].toText() != order)
            continue;
        const int code = record["msg"].toInt();
        if (code == purchase::kOrderCredited)
            return Verdict::Credited;
        if (code == purchase::kForAnotherBuyer)
            verdict = Verdict::ForAnother;
        else if (code == purchase::kNotAReceipt && verdict == Verdict::NotYet)
            verdict = Verdict::NotAReceipt;
    }
    return verdict;
}

/// The reply without the server's message boxes: for a refusal that the player has heard of for this purchase.
std::string withoutMessages(const Value& records)
{
    Value kept = Value::array();
    for (const Value& record : records.items()) {
        if (record["msg"].toInt() != Msg::kServerMessage)
            kept.push(record);
    }
    return kept.json();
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
        if (receipt[kCredited].toBool())
            consume(receipt);
        else if (purchase::isFor(buyerOf(receipt), loggedIn()) && !sending_.contains(receipt["json"].toText()))
            deliver(receipt);
    }
}

void GooglePlayManager::dropConsumed(const std::string& productID)
{
    const Value waiting = waitingReceipts();
    for (const Value& receipt : waiting.items()) {
        const auto bought = Value::parse(receipt["json"].toText());
        if (receipt[kCredited].toBool() && (*bought)["productId"].toText() == productID)
            drop(receipt["json"].toText());
    }
}

// A box is shown only once its note is kept with the purchase's waiting receipt, on the device: a run that ends right
// after it, or a device that could not write the note, never says it again. Where the note cannot be written, the box
// waits for a later occasion, when it may be.
bool GooglePlayManager::isFirstTold(const std::string& json, const char* what)
{
    const std::string note = orderOf(json) + '\n' + what;
    if (told_.contains(note))
        return false;
    const auto isWhat = [&](const Value& one) { return one.toText() == what; };
    bool isWaiting = false;
    bool isNew = false;
    amend(json, [&](Value& receipt) {
        isWaiting = true;
        Value& said = receipt.edit("told");
        isNew = !std::ranges::any_of(said.items(), isWhat);
        if (isNew)
            said.push(what);
    });
    if (isWaiting && isNew && !So::settle()) {
        amend(json, [&](Value& receipt) { std::erase_if(receipt.edit("told").editItems(), isWhat); });
        return false;
    }
    if (isWaiting)
        told_.insert(note);
    return isWaiting && isNew;
}

void GooglePlayManager::onGaveUp(const std::string& method)
{
    // Only one request is given up at a time; a receipt given up is sent again at the next login, or when it is
    // bought again.
    if (method != "google_billin_pay")
        return;
    bool isNews = false;
    for (const std::string& json : std::exchange(sending_, {}))
        isNews = isFirstTold(json, kToldGold) || isNews;
    // A purchase handed over that got no answer may be offered again.
    for (const std::string& json : std::exchange(handingOver_, {}))
        offered_.erase(json);
    if (isNews)
        say(kGoldWillCome);
}

void GooglePlayManager::purchase(const std::string& productID, double)
{
    if (!isSupported)
        return;
    asked_.insert(productID);
    billing_->call("purchase", Value::array({productID, "inapp", purchase::payloadOf(loggedIn())}));
}

void GooglePlayManager::onStatus(const std::string& code, const std::string& data)
{
    if (code == "INIT_SUCCESS") {
        isSupported = true;
    } else if (code == "PURCHASE_SUCCESS" || code == "PURCHASE_ALREADY_OWNED") {
        productIDed = data;
        const bool isTapped = asked_.erase(data) > 0;
        takeUp(data, isTapped ? (code == "PURCHASE_SUCCESS" ? Take::JustBought : Take::Tapped) : Take::HandedOver);
    } else if (code == "RESTORE_SUCCESS") {
        for (const std::string& product : std::exchange(toConsume_, {}))
            billing_->call("consume", Value::array({product}));
    } else if (code == "CONSUME_SUCCESS") {
        dropConsumed(data);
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
// keep, leaves the store to hand it over again at the next start. It goes to its buyer.
void GooglePlayManager::takeUp(const std::string& productID, Take how)
{
    const Value details = billing_->call("getPurchaseDetails", Value::array({productID}));
    const std::string json = details["_json"].toText();
    const std::string order = orderOf(json);
    if (order.empty()) {
        // No receipt at all, it would block its offer for good. One that was just bought is not bought again by
        // itself: the player may tap again.
        Debug::Trace("set aside a purchase of " + productID + " that cannot be read: " + details.json());
        setAside(productID, how == Take::Tapped);
        return;
    }
    Value waiting = waitingAs(json);
    if (waiting.isMissing()) {
        // A purchase of an older client goes to the player who holds it now.
        const Buyer holder = loggedIn();
        waiting = Value::object({{"player", holder.player}, {"serverZone", holder.zone}, {"json", json},
            {"signature", details["_signature"].toText()}});
        if (!keep(waiting))
            say(kReceiptNotKept);
    }
    if (sending_.contains(json))
        return;
    if (waiting[kCredited].toBool()) {
        consume(waiting); // the store hands over again a purchase whose consume did not reach it
        return;
    }
    if (purchase::isFor(buyerOf(waiting), loggedIn())) {
        deliver(waiting);
        return;
    }
    if (how == Take::HandedOver)
        return; // it waits for its buyer's next login on this device
    // A tap on its offer sends it once a run for the player who tapped: the server credits it to them only when no
    // one can reach its buyer any more, and else keeps it for that buyer. A run may meet a server that knows better.
    if (offered_.insert(json).second) {
        handingOver_.insert(json);
        deliver(waiting);
    } else if (isFirstTold(json, kToldAnother)) {
        say(kWaitsForAnother);
    }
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
        const bool isHandedOver = manager.handingOver_.erase(json) > 0;
        const auto reply = Value::parse(text);
        const Value records = !reply ? Value::array() : reply->isArray() ? *reply : Value::array({*reply});
        const Verdict verdict = verdictOn(records, orderOf(json));
        // The receipt waits, with what was said of it, until the store has let its purchase go: a consume that does
        // not reach the store is made again at the next start, with nothing sent or said again.
        if (verdict == Verdict::Credited) {
            const bool isHandedOverNews =
                !purchase::isFor(buyerOf(receipt), loggedIn()) && manager.isFirstTold(json, kToldHandedOver);
            amend(json, [](Value& waiting) { waiting.set(kCredited, true); });
            Value credited = receipt;
            credited.set(kCredited, true);
            manager.consume(credited);
            Parser::parse(text);
            // The reply tells the gold; the VIP level and the total recharged, which it may have moved, come with
            // the player record.
            ManagerPlayer::refreshPlayerData();
            if (isHandedOverNews)
                say(kHandedOver);
            return;
        }
        if (isHandedOver && verdict == Verdict::NotYet)
            manager.offered_.erase(json); // may be offered again
        // A refusal keeps the receipt for its buyer: its box is shown once for the purchase, and the rest of the
        // reply is read as always.
        if (verdict == Verdict::ForAnother || verdict == Verdict::NotAReceipt) {
            Debug::Trace("the server refuses a receipt ("
                + std::string(verdict == Verdict::ForAnother ? "another's" : "no receipt") + "): " + json);
            const bool isNews =
                manager.isFirstTold(json, verdict == Verdict::ForAnother ? kToldAnother : kToldNotAReceipt);
            Parser::parse(isNews ? text : withoutMessages(records));
            if (verdict == Verdict::NotAReceipt && !isHandedOver)
                manager.setAsideRefused(receipt);
            return;
        }
        // The player hears that the gold will come, in place of a box that says the server failed; the box of a
        // refusal of another order would be read as about this purchase, and is left out.
        const bool isServerError = std::ranges::any_of(
            records.items(), [](const Value& record) { return record["msg"].toInt() == Msg::kServerError; });
        const bool refusesAnother = std::ranges::any_of(records.items(), [](const Value& record) {
            const int code = record["msg"].toInt();
            return code == purchase::kForAnotherBuyer || code == purchase::kNotAReceipt;
        });
        if (!isServerError)
            Parser::parse(refusesAnother ? withoutMessages(records) : text);
        if (manager.isFirstTold(json, kToldGold))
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
    if (productID.empty() || details["_json"] != receipt["json"]) {
        if (receipt[kCredited].toBool())
            drop(receipt["json"].toText()); // the store has let it go
        return;
    }
    toConsume_.push_back(productID);
    billing_->call("restore");
}

// Another's purchase waits at the store for its buyer, who can have it credited, or for a tap on its offer. One of the
// player's own that the server takes for no receipt would block its offer for good: it leaves the store, and its
// receipt waits on the device, sent again at each login of its buyer, so that a server that erred or is mended still
// credits it. The device must hold it first.
void GooglePlayManager::setAsideRefused(const Value& receipt)
{
    if (waitingAs(receipt["json"].toText()).isMissing() || !So::settle())
        return;
    consume(receipt);
}

void GooglePlayManager::setAside(const std::string& productID, bool buysAgain)
{
    if (buysAgain)
        toBuyAgain_.insert(productID);
    toConsume_.push_back(productID);
    billing_->call("restore");
}

} // namespace vaq
