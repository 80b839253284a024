// The wrapper of the publisher's login extension.
#pragma once

#include "platform/extensions/DesktopExtensions.h"

namespace vaq {

class Yor5SDKManager : public Object {
public:
    static constexpr const char* EXTENSION_ID = ExtensionIds::kAccounts;
    static constexpr const char* KEY = "Yor5Function";

    /// Gets the service's result: fields separated by commas.
    using Result = std::function<void(const std::string& result)>;

    static Yor5SDKManager& getInstance();

    /// Replaces a callback that is still pending. On a device without the extension the result is empty.
    void login(
        const std::string& platform, const std::string& userID, const std::string& password, Result callback = {});

private:
    Yor5SDKManager();
    void onStatus(const std::string& code, const std::string& level);

    Ref<ExtensionContext> context_;
    Result loginCallback_;
};

} // namespace vaq
