/*
 * Sells refills of three counters and tells the player the outcome. A prompt stores its kind and
 * callback, buy() sends the request once the player agrees, and onBought() copies the new amounts
 * into the player before running the callback. The kRefills table carries everything that differs
 * between the kinds, so one path serves them all through member pointers. Counts of refills left
 * also arrive from outside, through refreshCount() and the two fullSucess methods.
 */
#include "features/quickBuy/FightCountManager.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"

namespace vaq {
namespace {
constexpr int kAlreadyFull = 1904;
constexpr int kRefilled = 1908;
constexpr int kNoRefillLeft = 1909;

constexpr const char* kSpendingEvent = "元宝消费-体力精力";
constexpr double kReportedStaminaPrice = 50;

/// What differs between the three kinds.
struct Refill {
    // Used three ways: after "price_" in the price record, as the field of the new amount in the
    // reply, and as the piece of text kindNamedIn() looks for.
    const char* code;
    // These pointers pick the manager's price and count and the player's counter, and are applied
    // with this->* and *Global::player.*.
    double FightCountManager::*price;
    int FightCountManager::*left;
    int Player::*counter;
    const char* event;
    const char* eventField;
    // Language keys.
    const char* name;
    const char* noneLeft;
    const char* question[3]; // around the price and the refills left
    const char* done[2]; // around the refills left
};

// In the order of the kinds.
constexpr Refill kRefills[] = {
    {"sp", &FightCountManager::fullPriceSp, &FightCountManager::spRecCount, &Player::sp, "补充体力", "当前数量",
        "manager.FightCountManager_2", "manager.FightCountManager_23",
        {"manager.FightCountManager_24", "manager.FightCountManager_25", "manager.FightCountManager_26"},
        {"manager.FightCountManager_9", "manager.FightCountManager_10"}},
    {"ep", &FightCountManager::fullPriceEp, &FightCountManager::epRecCount, &Player::ep, "补充精力", "当前精力",
        "manager.FightCountManager_1", "manager.FightCountManager_18",
        {"manager.FightCountManager_19", "manager.FightCountManager_20", "manager.FightCountManager_21"},
        {"manager.FightCountManager_7", "manager.FightCountManager_8"}},
    {"ap", &FightCountManager::fullPriceAp, &FightCountManager::apRecCount, &Player::ap, "补充论剑挑战次数",
        "当前挑战次数", "manager.FightCountManager_0", "manager.FightCountManager_13",
        {"manager.FightCountManager_14", "manager.FightCountManager_15", "manager.FightCountManager_16"},
        {"manager.FightCountManager_5", "manager.FightCountManager_6"}},
};

/// Null for a number that is no kind.
const Refill* refillOf(int kind)
{
    // Kinds start at 1 and the table at 0: kind 3 is entry 2, while 0 and 4 give null.
    return kind >= 1 && kind <= std::ssize(kRefills) ? &kRefills[kind - 1] : nullptr;
}

int kindNamedIn(const std::string& text)
{
    // The loop ends when refillOf() returns null after the last kind. The first code found wins,
    // and 0 stands for no match, which refillOf() also turns into null.
    for (int kind = 1; const Refill* refill = refillOf(kind); ++kind) {
        if (contains(text, refill->code))
            return kind;
    }
    return 0;
}
} // namespace

FightCountManager& FightCountManager::Instance()
{
    static FightCountManager manager;
    return manager;
}

void FightCountManager::initPrice(const Value& record)
{
    for (const Refill& refill : kRefills) {
        // For the first entry this reads "price_sp" and writes fullPriceSp.
        if (const double price = record[std::string("price_") + refill.code].numberOr(); price != 0)
            this->*refill.price = price;
    }
}

void FightCountManager::refreshCount(const Value& daily)
{
    if (daily.isNull())
        return;
    spRecCount = daily["spRecCount"].toInt();
    epRecCount = daily["epRecCount"].toInt();
    apRecCount = daily["apRecCount"].toInt();
}

void FightCountManager::notEnoughSp(Callback changeCallback)
{
    prompt(kStamina, "", std::move(changeCallback));
}

void FightCountManager::notEnoughEp(Callback changeCallback, bool isAdd)
{
    prompt(kEnergy, isAdd ? "" : getLang("manager.FightCountManager_22"), std::move(changeCallback));
}

void FightCountManager::notEnoughAp(Callback changeCallback, bool isAdd)
{
    prompt(kChallenges, isAdd ? "" : getLang("manager.FightCountManager_17"), std::move(changeCallback));
}

void FightCountManager::prompt(int kind, const std::string& lead, Callback changeCallback)
{
    // There is one set of these for the whole manager, so a new prompt replaces the kind and
    // callback of the one before, even when no refill is left to offer.
    kind_ = kind;
    changeCallback_ = std::move(changeCallback);

    const Refill& refill = *refillOf(kind);
    const int left = this->*refill.left;
    if (left <= 0) {
        Global::viewManager->alert(lead + getLang(refill.noneLeft));
        return;
    }
    // The three texts surround two numbers: with a price of 50 and 3 left, they read text, 50,
    // text, 3, text.
    const std::string question = getLang(refill.question[0]) + formatNumber(this->*refill.price)
        + getLang(refill.question[1]) + std::to_string(left) + getLang(refill.question[2]);
    Global::viewManager->alert(lead + question, true, then(&FightCountManager::buy));
}

void FightCountManager::buy()
{
    const Refill& refill = *refillOf(kind_);
    Config::controller->onEvent(refill.event, Value::object({{refill.eventField, *Global::player.*refill.counter}}));
    // The kind is copied into the reply handler because another prompt may change kind_ before the
    // answer arrives, and the message and reports must speak of the purchase that was sent.
    Service::Instance().quickbuy_buyNumeric(
        [this, kind = kind_](const std::string& reply) { onBought(kind, reply); }, kind_);
    Config::controller->onEvent(kSpendingEvent, Value::object({{"体力类型", kind_}, {"购买数量", 1}}));
}

void FightCountManager::onBought(int kind, const std::string& reply)
{
    // A reply may carry several records, so each code is tested by itself and not as one of
    // several alternatives.
    const MsgTable records = Parser::parseMsg(reply);
    if (records.containsKey(kRefilled)) {
        const Value& info = records.at(kRefilled)["info"];
        // Takes over all three counters from the reply, not just the one that was refilled.
        for (const Refill& refill : kRefills)
            *Global::player.*refill.counter = info[refill.code].toInt();
        Global::player->cash = info["cash"].toInt64();
        fullSucessByType(kind, records.at(kRefilled)["daily"]);

        if (kind == kStamina) {
            Config::controller->onEventSuccess(refillOf(kind)->event, true);
            Config::controller->onGaBuy("90013", "buyBpWithCash", kReportedStaminaPrice, 1);
        } else {
            Config::controller->onEvent(refillOf(kind)->event, true);
        }
        // Runs after the player's amounts have been replaced, so a callback can read them; BookRob
        // copies the new energy from there.
        call(changeCallback_);
        Config::controller->onEvent(kSpendingEvent, true);
    }
    if (records.containsKey(ShopMsg::kOfferNoGold))
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
    if (records.containsKey(kAlreadyFull))
        Global::viewManager->floatTip(getLang("manager.FightCountManager_4"));
    if (records.containsKey(kNoRefillLeft))
        Global::viewManager->floatTip(getLang("manager.FightCountManager_3"));
}

void FightCountManager::fullSucessByIncome(const std::string& typeStr, int canUse, int isFull, const Value& obj)
{
    // May be 0 when the text names no kind: the tip then goes without a name, and
    // fullSucessByType() still takes the counts but shows no message.
    const int kind = kindNamedIn(typeStr);
    // Tested before canUse, so a full counter gets its own tip even when canUse is 0.
    if (isFull == 1) {
        const std::string name = refillOf(kind) ? getLang(refillOf(kind)->name) : "";
        Global::viewManager->floatTip(name + getLang("manager.FightCountManager_12"));
    } else if (canUse == 0) {
        Global::viewManager->alert(getLang("manager.FightCountManager_11"));
    } else {
        fullSucessByType(kind, obj);
    }
}

void FightCountManager::fullSucessByType(int type, const Value& obj)
{
    // Has to come first, as the message below prints the count that this call updates: an
    // spRecCount of 2 is told as 2.
    refreshCount(obj);
    if (const Refill* refill = refillOf(type)) {
        Global::viewManager->alert(
            getLang(refill->done[0]) + std::to_string(this->*refill->left) + getLang(refill->done[1]));
    }
}

} // namespace vaq
