/*
 * Fills the static map `langObj` from the embedded JSON and answers lookups from it. The first
 * lookup loads the table, so callers need no set-up step.
 */
#include "core/Lang.h"

#include "base/Faults.h"
#include "base/Text.h"
#include "core/R.h"
#include "platform/Files.h"

namespace vaq {

bool Resource::init()
{
    // A missing file is read as empty text, which is not JSON, so it ends at the same check as a
    // malformed one.
    const auto table = Value::parse(Files::read(R::lang).value_or(""));
    if (!table || !table->isObject())
        return false;
    // Cleared only after the new table has passed the check, so a failed reload leaves the old
    // texts in use.
    langObj.clear();
    for (const auto& [key, text] : table->fields())
        langObj[key] = text.toText();
    return true;
}

const std::string* Resource::find(const std::string& key)
{
    // An empty map means "not loaded yet": after a failed load, each further lookup tries the file
    // again.
    if (langObj.empty())
        init();
    const auto found = langObj.find(key);
    return found != langObj.end() ? &found->second : nullptr;
}

std::string getLang(const std::string& key)
{
    if (const std::string* text = Resource::find(key))
        return *text;
    Faults::content("no text for the language key " + key);
    return "";
}

std::string getLang(const std::string& key, const Value& value)
{
    // For an unknown key the looked-up text is empty, so there is no "%s" to fill and the value
    // does not appear either.
    return replaceFirst(getLang(key), "%s", value.toText());
}

} // namespace vaq
