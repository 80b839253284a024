/*
 * Keeps the account names in the local store and the passwords in Secrets. The three methods that
 * deal with a password also call takePlainPassword(), so an old plain copy leaves the local store
 * as soon as its account is used.
 */
#include "features/login/SavedLogin.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/So.h"
#include "platform/Secrets.h"

namespace vaq {
namespace {
// Old passwords lie in the local store under the bare account name, which may be that of one of the client's own keys.
bool isOwnKey(const std::string& name)
{
    // The tail is what follows leading digits: "123_hard_guides" gives "_hard_guides" and counts
    // as an own key. A name without leading digits, or of digits alone, gives an empty tail.
    const size_t afterId = name.find_first_not_of("0123456789");
    const std::string tail = afterId > 0 && afterId != std::string::npos ? name.substr(afterId) : "";
    return name == Config::SETTINGS_BG_MUSIC || name == Config::SETTINGS_SOUND_EFFECT || name == SavedLogin::soLastZone
        || name.starts_with("lumacore.") || tail == "_hard_guides" || tail.starts_with("_help_");
}

std::optional<std::string> takePlainPassword(const std::string& name)
{
    // An own key must be left alone here: its value would be taken for a password and then
    // deleted.
    if (isOwnKey(name) || !So::has(name))
        return std::nullopt;
    std::string password = So::getValue(name).toText();
    So::forget(name);
    return password;
}
} // namespace

void SavedLogin::remember(const std::string& name, const std::string& password)
{
    Value names = So::getValue(soNames);
    if (std::ranges::count(names.items(), Value(name)) == 0)
        So::save(soNames, names.push(name));
    So::save(soCurrentName, name);
    // Called only for its removal of the old copy; the result is not needed.
    takePlainPassword(name);
    Secrets::save(name, password);
}

std::string SavedLogin::currentName()
{
    return So::getValue(soCurrentName).toText();
}

std::optional<std::string> SavedLogin::passwordOf(const std::string& name)
{
    // The plain copy is taken out even if a protected one exists. The protected one wins, as
    // remember() writes only there.
    const auto plain = takePlainPassword(name);
    if (auto kept = Secrets::load(name))
        return kept;
    if (plain)
        Secrets::save(name, *plain);
    return plain;
}

void SavedLogin::forgetPassword(const std::string& name)
{
    takePlainPassword(name);
    Secrets::forget(name);
}

} // namespace vaq
