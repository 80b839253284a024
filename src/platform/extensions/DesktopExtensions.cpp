#include "platform/extensions/DesktopExtensions.h"

#include "base/Text.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Store.h"

#include <algorithm>
#include <fmt/format.h>
#include <random>

namespace vaq {
namespace {
/// What the services would remember for this device.
Store& deviceStore()
{
    static Store store("desktop-services");
    return store;
}

std::string randomDigits(int count)
{
    std::random_device source;
    std::string digits;
    while (std::ssize(digits) < count)
        digits += static_cast<char>('0' + source() % 10);
    return digits;
}

/// Accepts any well-formed name and leaves the password to the game server.
class AccountService : public ExtensionContext {
public:
    Value call(const std::string& function, const Value& arguments) override
    {
        if (function != "Yor5Function")
            unknownFunction(function);
        const std::string name = trim(arguments[1].toText());
        dispatchStatus("login", isWellFormed(name) ? fmt::format("login,0,1,{},,0", name) : "login,-1,0,,,0");
        return {};
    }

private:
    static bool isWellFormed(const std::string& name)
    {
        constexpr int kLongestName = 64;
        const auto isBarred = [](unsigned char c) { return c < ' ' || c == ','; };
        return !name.empty() && textLength(name) <= kLongestName && std::ranges::none_of(name, isBarred);
    }
};

/// A user with a random id, kept per device, who agrees to everything. A request's first argument is a
/// ticket; its answer is a status event with the ticket as code and JSON as level.
class SocialService : public ExtensionContext {
public:
    Value call(const std::string& function, const Value& arguments) override
    {
        const auto answer = [&](const Value& response) { dispatchStatus(arguments[0].toText(), response.json()); };
        if (function == "isSessionOpen")
            return isSessionOpen_;
        if (function == "openSessionWithReadPermissions") {
            isSessionOpen_ = true;
            answer(Value::object({{"success", true}, {"userCancelled", false}, {"error", ""}}));
        } else if (function == "requestWithGraphPath") {
            answer(isSessionOpen_ ? graph(arguments[1].toText()) : nullptr);
        } else if (function == "dialog") {
            answer(Value::object());
        } else if (function == "closeSessionAndClearTokenInformation") {
            isSessionOpen_ = false;
        } else if (function != "init" && function != "publishInstall") {
            unknownFunction(function);
        }
        return {};
    }

private:
    static Value graph(const std::string& path)
    {
        if (path != "/me")
            return Value::object({{"data", Value::array()}});
        if (deviceStore().get("facebookId").isMissing())
            deviceStore().set("facebookId", "1" + randomDigits(17));
        return Value::object({{"id", deviceStore().get("facebookId")}});
    }

    bool isSessionOpen_ = false;
};

/// A test store: every purchase that it can record succeeds, and is owned until it is consumed.
class TestStore : public ExtensionContext {
public:
    Value call(const std::string& function, const Value& arguments) override
    {
        const std::string product = arguments[0].toText();
        if (function == "getPurchaseDetails") {
            const Value& owned = deviceStore().get(ownedKey(product));
            return owned.isObject() ? owned : consumed_[product];
        }
        if (function == "initialize")
            initialize();
        else if (function == "purchase")
            purchase(product, arguments[2].toText());
        else if (function == "restore")
            dispatchStatus("RESTORE_SUCCESS");
        else if (function == "consume")
            consume(product);
        else
            unknownFunction(function);
        return {};
    }

private:
    static constexpr std::string_view kOwnedPrefix = "owned.";
    static std::string ownedKey(const std::string& product) { return std::string(kOwnedPrefix) + product; }

    // As a real store does, it hands over again what was bought and not consumed: a run may have ended before the
    // game server saw the receipt.
    void initialize()
    {
        dispatchStatus("INIT_SUCCESS");
        for (const auto& [key, details] : deviceStore().entries().fields()) {
            if (key.starts_with(kOwnedPrefix) && details.isObject())
                dispatchStatus("PURCHASE_ALREADY_OWNED", key.substr(kOwnedPrefix.size()));
        }
    }

    // The payload names the buyer, as a real store's account id for a purchase does; the receipt carries it.
    void purchase(const std::string& product, const std::string& payload)
    {
        if (deviceStore().get(ownedKey(product)).isObject())
            return dispatchStatus("PURCHASE_ALREADY_OWNED", product);
        const std::string order = "TEST." + randomDigits(20);
        Value receipt = Value::object({{"orderId", order}, {"packageName", Application::kId}, {"productId", product},
            {"purchaseTime", Clock::epoch()}, {"purchaseState", 0}, {"purchaseToken", randomDigits(40)}});
        if (!payload.empty())
            receipt.set("payload", payload);
        deviceStore().set(ownedKey(product),
            Value::object({{"_json", receipt.json()}, {"_signature", "test-store"}, {"_orderId", order},
                {"_payload", payload}, {"_purchaseState", 0}}));
        // As a real store's, a purchase outlasts a crash that comes right after it, and one that it cannot record (a
        // full disk) is not made: nothing is charged.
        if (!deviceStore().settle()) {
            deviceStore().erase(ownedKey(product));
            return dispatchStatus("PURCHASE_ERROR",
                BillingData::kNotRecorded + product + ": the purchase could not be recorded; nothing was charged");
        }
        dispatchStatus("PURCHASE_SUCCESS", product);
    }

    void consume(const std::string& product)
    {
        const Value details = deviceStore().get(ownedKey(product));
        if (!details.isObject())
            return dispatchStatus("CONSUME_ERROR", "not owned: " + product);
        deviceStore().erase(ownedKey(product));
        // As a real store's, a consume that it reports outlasts a run that ends right after.
        if (!deviceStore().settle()) {
            deviceStore().set(ownedKey(product), details);
            return dispatchStatus("CONSUME_ERROR", "could not be recorded: " + product);
        }
        consumed_.set(product, details);
        dispatchStatus("CONSUME_SUCCESS", product);
    }

    Value consumed_;
};

/// Appends each call, as a line of JSON, to logs/analytics.jsonl in the documents folder.
class AnalyticsFile : public ExtensionContext {
public:
    Value call(const std::string& function, const Value& arguments) override
    {
        const Value line = Value::object({{"time", Clock::epoch()}, {"call", function}, {"arguments", arguments}});
        Files::append(Files::folders().documents + "/logs/analytics.jsonl", line.json() + '\n');
        return {};
    }
};

/// The pictures are in the pack already, so the pack's folder is what gets "delivered".
class ExpansionDelivery : public ExtensionContext {
public:
    Value call(const std::string& function, const Value&) override
    {
        if (function != "apkExpansionFiles")
            unknownFunction(function);
        dispatchStatus("COMPLETE",
            fmt::format("getExternalStorageDirectory={0}&outputDirMain={0}&outputDirPatch=&packageName={1}",
                percentEncode(Files::folders().application + "/"), Application::kId));
        return {};
    }
};

template <class StandIn>
void offer(const char* id)
{
    if (!ExtensionContext::isInstalled(id))
        ExtensionContext::install(id, [](const std::string&) { return make<StandIn>(); });
}
} // namespace

void installDesktopExtensions()
{
    offer<AccountService>(ExtensionIds::kAccounts);
    offer<SocialService>(ExtensionIds::kFacebook);
    offer<TestStore>(ExtensionIds::kBilling);
    offer<AnalyticsFile>(ExtensionIds::kAnalytics);
    offer<ExpansionDelivery>(ExtensionIds::kExpansionFiles);
}

} // namespace vaq
