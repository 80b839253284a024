/*
 * Splits a text into entries and fields, and answers with an empty text or 0 for a field past the
 * end.
 */
#include "data/Entries.h"

#include "base/Text.h"

namespace vaq {

Entry::Entry(std::string_view text, std::string_view separator)
    : fields_(split(text, separator))
{
}

std::string Entry::text(int field) const
{
    return field < size() ? fields_[field] : std::string();
}

int Entry::number(int field) const
{
    return toInt(text(field));
}

std::vector<Entry> entriesOf(std::string_view text)
{
    std::vector<Entry> entries;
    // Tested first, so that no entry arises whatever `split` makes of nothing.
    if (!text.empty()) {
        for (const std::string& entry : split(text, ";"))
            entries.emplace_back(entry);
    }
    return entries;
}

} // namespace vaq
