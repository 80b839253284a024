/*
 * Keeps one table of factories by extension id, and creates contexts through it.
 */
#include "platform/ExtensionContext.h"

#include "platform/Loop.h"

#include <map>
#include <stdexcept>

namespace vaq {
namespace {
std::map<std::string, ExtensionContext::Factory> factories;
}

void ExtensionContext::install(const std::string& extensionId, Factory factory)
{
    factories[extensionId] = std::move(factory);
}

bool ExtensionContext::isInstalled(const std::string& extensionId)
{
    return factories.contains(extensionId);
}

Ref<ExtensionContext> ExtensionContext::createExtensionContext(
    const std::string& extensionId, const std::string& contextType)
{
    const auto found = factories.find(extensionId);
    // Calling an empty std::function throws, so one installed to take an extension away is tested
    // for and gives null.
    return found != factories.end() && found->second ? found->second(contextType) : nullptr;
}

void ExtensionContext::dispatchStatus(std::string code, std::string level)
{
    // The strings move into the closure because it runs after this call has returned.
    Loop::post(then([this, code = std::move(code), level = std::move(level)] { status.emit(code, level); }));
}

void ExtensionContext::unknownFunction(const std::string& function)
{
    throw std::invalid_argument("the extension has no function " + function);
}

} // namespace vaq
