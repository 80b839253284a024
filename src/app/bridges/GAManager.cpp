/*
 * Reports to the analytics extension through one tracker context, which Init creates and
 * buildTransaction reuses. Without that context both return early.
 */
#include "app/bridges/GAManager.h"

#include "app/Descriptor.h"
#include "app/Settings.h"
#include "core/Config.h"
#include "core/Global.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/extensions/DesktopExtensions.h"

#include <fmt/format.h>

namespace vaq {

const std::string& GAManager::ANALYTICS_ID = Settings::analyticsId;

GAManager& GAManager::getInstance()
{
    static GAManager instance;
    return instance;
}

void GAManager::Init()
{
    tracker_ = ExtensionContext::createExtensionContext(ExtensionIds::kAnalytics);
    if (!tracker_)
        return;
    tracker_->call("createTracker", Value::array({ANALYTICS_ID}));
    const std::string id = getElement(Application::descriptor(), "id");
    // The prefix keeps that edition's views apart: an id of "a.b" is sent as "air.a.b" there and
    // unchanged elsewhere.
    tracker_->call("screenView", Value::array({Config::atfType == Config::kAtfEtc ? "air." + id : id}));
}

void GAManager::buildTransaction(
    const std::string& productID, const std::string& productName, double price, int count, double tax)
{
    if (!tracker_)
        return;
    const Value product =
        Value::object({{"id", productID}, {"name", productName}, {"price", price}, {"quantity", count}});
    // The price is per unit and tax is added once for the whole purchase: price 2, count 3 and tax
    // 1 give a revenue of 7. Joining player and time, as in "42-1000", tells a player's purchases
    // at different times apart.
    const Value transaction = Value::object({
        {"id", fmt::format("{}-{}", Global::playerID, Clock::epoch())},
        {"revenue", price * count + tax},
        {"affiliation", "In-App Purchase"},
        {"tax", tax},
        {"products", Value::array({product})},
    });
    tracker_->call("transaction", Value::array({transaction}));
}

} // namespace vaq
