// Web analytics: one screen view for each login and one transaction for each spending of the premium currency.
#pragma once

#include "platform/ExtensionContext.h"

namespace vaq {

class GAManager {
public:
    static const std::string& ANALYTICS_ID;

    static GAManager& getInstance();

    void Init();
    /// Sends nothing before Init, or on a device without analytics.
    void buildTransaction(
        const std::string& productID, const std::string& productName, double price, int count = 1, double tax = 0);

private:
    GAManager() = default;

    Ref<ExtensionContext> tracker_;
};

} // namespace vaq
