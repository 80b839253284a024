// The lists inside one text: entries joined by ";", the fields of an entry by ",".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vaq {

class Entry {
public:
    explicit Entry(std::string_view text, std::string_view separator = ",");

    int size() const { return static_cast<int>(fields_.size()); }
    /// Empty beyond the last field.
    std::string text(int field) const;
    /// 0 for a field that is missing or no number.
    int number(int field) const;

private:
    std::vector<std::string> fields_;
};

/// Empty entries keep their places; the empty text has none.
std::vector<Entry> entriesOf(std::string_view text);

} // namespace vaq
