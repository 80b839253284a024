/*
 * Hands the path of an Android package to the installer extension through one shared object, which
 * creates the extension's context once, on first use.
 */
#include "app/bridges/InstallManager.h"

namespace vaq {

InstallManager& InstallManager::Instance()
{
    static InstallManager instance;
    return instance;
}

InstallManager::InstallManager()
    : context_(ExtensionContext::createExtensionContext("com.tarvoli.update", "type"))
{
}

std::optional<bool> InstallManager::install(const std::string& path)
{
    if (!context_)
        return std::nullopt;
    return context_->call("install", Value::array({path, "application/vnd.android.package-archive"})).toBool();
}

} // namespace vaq
