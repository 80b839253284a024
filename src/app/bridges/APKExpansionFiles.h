// The wrapper of the extension that delivers and unpacks the application's expansion files.
#pragma once

#include "platform/ExtensionContext.h"

namespace vaq {

struct APKCompleteEvent {
    static constexpr const char* APK_COMPLETE = "APKcomplete";

    /// The texts `getExternalStorageDirectory`, `outputDirMain`, `outputDirPatch` and `packageName`.
    Value params;
};

struct ContentType {
    const std::string contentType;
};

class APKExpansionFiles : public Object {
public:
    APKExpansionFiles();

    Signal<const APKCompleteEvent&> completed;

    /// Throws on a device without the extension.
    std::optional<ContentType> expansionFilesDelivered(const std::string& BASE64_PUBLIC_KEY, bool jobb,
        const std::string& mainVersion, const std::string& mainSize, bool mainUnzip = false, std::string outputDir = "",
        const std::string& patchVersion = "", const std::string& patchSize = "", bool patchUnzip = false,
        const std::string& secretKeyPatch = "");

private:
    void onStatus(const std::string& code, const std::string& level);

    /// That of the wrapper made last.
    static inline Ref<ExtensionContext> extContext;
};

} // namespace vaq
