// The line to a native extension: the client calls its functions by name and receives its status events.
// What stands behind an id is installed at start; platform/extensions/ has the desktop's.
#pragma once

#include "base/Signal.h"
#include "base/Value.h"

namespace vaq {

class ExtensionContext : public Object {
public:
    using Factory = std::function<Ref<ExtensionContext>(const std::string& contextType)>;

    /// Replaces what was installed under the id; an empty factory takes the extension away.
    static void install(const std::string& extensionId, Factory factory);
    static bool isInstalled(const std::string& extensionId);
    /// Null when the device has no such extension.
    static Ref<ExtensionContext> createExtensionContext(
        const std::string& extensionId, const std::string& contextType = "");

    /// The event's code and level.
    Signal<const std::string&, const std::string&> status;

    /// `arguments` is a list. Throws for a function that the extension does not have.
    virtual Value call(const std::string& function, const Value& arguments = Value::array()) = 0;

    /// For the extension's side: emits `status` in a later turn.
    void dispatchStatus(std::string code, std::string level = "");

protected:
    [[noreturn]] static void unknownFunction(const std::string& function);
};

} // namespace vaq
