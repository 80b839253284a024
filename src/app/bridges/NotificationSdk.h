// The wrapper of the notification service's extension. The desktop has no such extension.
#pragma once

#include "platform/ExtensionContext.h"

namespace vaq {

class NotificationSdk : public Object {
public:
    using Listener = std::function<void(const std::string& code, const std::string& level)>;

    /// `callback` gets every status event from now on.
    void StartService(const std::string& apikey, Listener callback = {});

private:
    void onStatus(const std::string& code, const std::string& level) { call(callback_, code, level); }

    Ref<ExtensionContext> context_;
    Listener callback_;
};

} // namespace vaq
