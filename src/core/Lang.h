// The language table: every text that code shows comes from here, by key.
#pragma once

#include "base/Value.h"

#include <unordered_map>

namespace vaq {

class Resource {
public:
    /// Reads the embedded table; false when it is missing or malformed. The first lookup does this if nobody has.
    static bool init();
    /// The text, or null; reports nothing.
    static const std::string* find(const std::string& key);

    static inline std::unordered_map<std::string, std::string> langObj;
};

/// A key that the table lacks gives the empty text and is reported as a content fault.
std::string getLang(const std::string& key);
/// The text with its first "%s" replaced by the value, a text or a number.
std::string getLang(const std::string& key, const Value& value);

} // namespace vaq
