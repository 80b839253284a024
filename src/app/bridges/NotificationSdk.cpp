/*
 * Starts the notification extension with a key and passes its status events to one stored
 * listener, which a later start replaces.
 */
#include "app/bridges/NotificationSdk.h"

namespace vaq {

void NotificationSdk::StartService(const std::string& apikey, Listener callback)
{
    callback_ = std::move(callback);
    if (!context_)
        context_ = ExtensionContext::createExtensionContext("com.example.extensions.notification.service");
    if (!context_)
        return;
    context_->status.connect(this, &NotificationSdk::onStatus);
    context_->call("startService", Value::array({apikey}));
}

} // namespace vaq
