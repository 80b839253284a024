// An XML element as plain data: layouts, atlases and font descriptions are read through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaq {

struct Xml {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;
    std::string content;

    /// The root element, or nothing (with the reason in `error`) when the document is malformed.
    static std::optional<Xml> parse(std::string_view document, std::string* error = nullptr);

    bool has(std::string_view attribute) const;
    /// Empty when the attribute is missing.
    const std::string& text(std::string_view attribute) const;
    /// `fallback` when the attribute is missing, blank or no finite number.
    double number(std::string_view attribute, double fallback = 0) const;
    /// The first child of that name, or an empty element.
    const Xml& child(std::string_view childName) const;
};

} // namespace vaq
