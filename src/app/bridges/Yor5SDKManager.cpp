/*
 * Sends a login to the accounts extension and hands the level text of the next status event to the
 * one pending callback.
 */
#include "app/bridges/Yor5SDKManager.h"

#include "platform/Loop.h"

namespace vaq {

Yor5SDKManager& Yor5SDKManager::getInstance()
{
    static Yor5SDKManager instance;
    return instance;
}

Yor5SDKManager::Yor5SDKManager()
    : context_(ExtensionContext::createExtensionContext(EXTENSION_ID))
{
    if (context_)
        context_->status.connect(this, &Yor5SDKManager::onStatus);
}

void Yor5SDKManager::login(
    const std::string& platform, const std::string& userID, const std::string& password, Result callback)
{
    loginCallback_ = std::move(callback);
    if (context_)
        context_->call(KEY, Value::array({platform, userID, password}));
    else
        Loop::post(then([this] { onStatus("", ""); }));
}

void Yor5SDKManager::onStatus(const std::string&, const std::string& level)
{
    // The callback is taken out before it runs, so it runs once and may start another login
    // without losing the new callback.
    call(std::exchange(loginCallback_, nullptr), level);
}

} // namespace vaq
