// Protected storage for passwords: the desktop's keyring. Without a keyring nothing is remembered.
#pragma once

#include <optional>
#include <string>

namespace vaq {

class Secrets {
public:
    /// False when there is no keyring, or it refused.
    static bool save(const std::string& name, const std::string& secret);
    static std::optional<std::string> load(const std::string& name);
    static void forget(const std::string& name);

    /// From now on secrets live in this process only, so that tests leave the user's keyring alone.
    static void useMemory();
};

} // namespace vaq
