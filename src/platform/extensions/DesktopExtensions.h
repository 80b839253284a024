// What stands behind the native extensions on a desktop. None of them uses the network or takes money.
#pragma once

#include "platform/ExtensionContext.h"

namespace vaq {

struct ExtensionIds {
    static constexpr const char* kAccounts = "extYor5";
    static constexpr const char* kFacebook = "com.lumacore.ane.facebook";
    static constexpr const char* kBilling = "com.lumacore.ane.billing";
    static constexpr const char* kAnalytics = "com.lumacore.ane.analytics";
    static constexpr const char* kExpansionFiles = "com.nativeExtensions.APKExpansionFiles";
};

/// What the stand-in billing store's events carry beyond the product id.
struct BillingData {
    /// Starts the data of the "PURCHASE_ERROR" of a purchase that the store could not record, and so did not make.
    static constexpr const char* kNotRecorded = "not recorded: ";
};

/// Installs a stand-in under each of these ids that has no extension yet.
void installDesktopExtensions();

} // namespace vaq
