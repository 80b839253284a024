/*
 * Keeps named passwords in the desktop keyring through libsecret, or in a map in this process once
 * useMemory() has run. Saving, loading and forgetting each look at that map first, so in memory
 * mode no call reaches the keyring.
 */
#include "platform/Secrets.h"

#include <libsecret/secret.h>
#include <map>

namespace vaq {

namespace {

constexpr const char* kAccount = "account";

std::optional<std::map<std::string, std::string>> memory;

const SecretSchema* schema()
{
    // Built at the first keyring call and kept for the life of the process.
    static const SecretSchema* const schema = secret_schema_new(
        "com.lumacore.vaq.Password", SECRET_SCHEMA_NONE, kAccount, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

} // namespace

bool Secrets::save(const std::string& name, const std::string& secret)
{
    if (memory) {
        (*memory)[name] = secret;
        return true;
    }
    // Lookups go by the account attribute; the label is for people browsing the keyring.
    return secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, ("Vaq: " + name).c_str(), secret.c_str(),
        nullptr, nullptr, kAccount, name.c_str(), nullptr);
}

std::optional<std::string> Secrets::load(const std::string& name)
{
    if (memory) {
        const auto found = memory->find(name);
        return found == memory->end() ? std::nullopt : std::optional(found->second);
    }
    char* found = secret_password_lookup_sync(schema(), nullptr, nullptr, kAccount, name.c_str(), nullptr);
    if (!found)
        return std::nullopt;
    // Copied first, because libsecret's buffer has to go back through its own free function.
    std::string secret = found;
    secret_password_free(found);
    return secret;
}

void Secrets::forget(const std::string& name)
{
    if (memory)
        memory->erase(name);
    else
        secret_password_clear_sync(schema(), nullptr, nullptr, kAccount, name.c_str(), nullptr);
}

void Secrets::useMemory()
{
    memory.emplace();
}

} // namespace vaq
