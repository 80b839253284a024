/*
 * Copies a parsed XML document into a tree of plain values and answers lookups on that tree. The
 * pugixml document lives only as long as the parse call. A lookup that finds nothing returns a
 * reference to a shared empty string or element, so calls can be chained, as in
 * child("a").text("b"), without testing each step.
 */
#include "base/Xml.h"

#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

namespace vaq {
namespace {
// The root has depth 0, so 101 nested levels pass and an element on the next one fails the whole
// parse. This bounds the recursion.
constexpr int kMaxDepth = 100;

bool copyElement(const pugi::xml_node& from, Xml& to, int depth)
{
    to.name = from.name();
    to.content = from.text().get();
    for (const auto& attribute : from.attributes())
        to.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& node : from.children()) {
        if (node.type() != pugi::node_element)
            continue;
        if (depth == kMaxDepth || !copyElement(node, to.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}
} // namespace

std::optional<Xml> Xml::parse(std::string_view document, std::string* error)
{
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    Xml root;
    if (result && copyElement(parsed.document_element(), root, 0))
        return root;
    if (error)
        *error = result ? "Nested too deeply" : result.description();
    return std::nullopt;
}

bool Xml::has(std::string_view attribute) const
{
    return std::ranges::any_of(attributes, [attribute](const auto& each) { return each.first == attribute; });
}

const std::string& Xml::text(std::string_view attribute) const
{
    static const std::string none;
    for (const auto& [key, value] : attributes) {
        if (key == attribute)
            return value;
    }
    return none;
}

double Xml::number(std::string_view attribute, double fallback) const
{
    const std::string& value = text(attribute);
    const double parsed = toNumber(value);
    // A value that parses to infinity or NaN also gives way to the fallback.
    return value.empty() || !std::isfinite(parsed) ? fallback : parsed;
}

const Xml& Xml::child(std::string_view childName) const
{
    static const Xml none;
    const auto found = std::ranges::find(children, childName, &Xml::name);
    return found != children.end() ? *found : none;
}

} // namespace vaq
