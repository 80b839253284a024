// The wrapper of the extension that installs an application package. The desktop has no such extension.
#pragma once

#include "platform/ExtensionContext.h"

namespace vaq {

class InstallManager {
public:
    static InstallManager& Instance();

    /// The extension's answer; nothing on a device without it.
    std::optional<bool> install(const std::string& path);

private:
    InstallManager();

    Ref<ExtensionContext> context_;
};

} // namespace vaq
