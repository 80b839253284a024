/*
 * Holds the one Application object, made on first call, and reports failure, descriptor and OS
 * name.
 */
#include "platform/Application.h"

#include <fmt/format.h>
#include <sys/utsname.h>

namespace vaq {

Application& Application::instance()
{
    static Application application;
    return application;
}

void Application::fail(Farewell farewell)
{
    // An exit code of 0 also counts here: the optional is tested for presence, not for value.
    if (exitCode_)
        return;
    farewell_ = std::move(farewell);
    exit(kFailed);
}

std::string Application::descriptor()
{
    return fmt::format("<application><id>{}</id><versionNumber>{}</versionNumber></application>", kId, kVersionNumber);
}

std::string Application::osName()
{
    utsname system{};
    return uname(&system) == 0 ? system.sysname : "";
}

} // namespace vaq
