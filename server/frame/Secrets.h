// Password hashes and session ids. Neither a password nor a session is ever stored as it is.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vaq::server {

/// Thrown instead of hashing while too many others wait to: nothing was checked.
class HashesBusy : public std::runtime_error {
public:
    HashesBusy();
};

std::string hashPassword(const std::string& password, bool cheaply);
bool passwordMatches(const std::string& hash, const std::string& password);
std::string newSession();
/// A quick one-way hash, for texts that hold a session id.
std::string digest(std::string_view text);

} // namespace vaq::server
