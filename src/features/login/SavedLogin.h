// What the device remembers of logins. Names go to the local store, passwords only to protected storage.
#pragma once

#include <optional>
#include <string>

namespace vaq {

class SavedLogin {
public:
    // Keys of the local store.
    static constexpr const char* soLastZone = "last_login_server";
    static constexpr const char* soNames = "lumacore.usename";
    static constexpr const char* soCurrentName = "lumacore.currentName";

    static void remember(const std::string& name, const std::string& password);
    /// Empty when no login is remembered.
    static std::string currentName();
    /// Also finds a password that an earlier version left in the local store, and moves it out of there.
    static std::optional<std::string> passwordOf(const std::string& name);
    static void forgetPassword(const std::string& name);
};

} // namespace vaq
