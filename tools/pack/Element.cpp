/*
 * Reads XML source files into trees of elements that know their file and line, and writes such
 * trees back as XML. readElements parses a whole file, then childrenOf copies the pugixml tree, so
 * nothing of the parser outlives the call. get, and need and real through it, treat an empty
 * attribute as missing, and the errors of need and real carry the element's place. resolveBox
 * rewrites shorthand positions as plain x, y, w and h, so it has to run before code that reads
 * those.
 */
#include "tools/pack/Element.h"

#include "tools/pack/Expression.h"

#include <algorithm>
#include <pugixml.hpp>

namespace vaq::pack {
namespace {

using Locator = std::function<std::string(ptrdiff_t offset)>;

// Text nodes have no name in pugixml, which is how they end up with an empty tag. The attributes
// are added one by one, so that find sees just the earlier ones and a repeated name is caught.
Elements childrenOf(const pugi::xml_node& parent, const Locator& locate)
{
    Elements elements;
    for (const pugi::xml_node& node : parent) {
        Element element{node.name(), {}, childrenOf(node, locate), node.value(), locate(node.offset_debug())};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (element.find(attribute.name()))
                throw PackError(element.where, std::string("the attribute ") + attribute.name() + " is given twice");
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        elements.push_back(std::move(element));
    }
    return elements;
}

void appendEscaped(std::string& xml, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': xml += "&amp;"; break;
        case '<': xml += "&lt;"; break;
        case '>': xml += "&gt;"; break;
        case '"': xml += "&quot;"; break;
        // Written raw, a line feed in an attribute would be read back as a blank, since XML
        // parsers normalise white space there.
        case '\n': xml += "&#10;"; break;
        default: xml += c;
        }
    }
}

void append(std::string& xml, const Element& element)
{
    if (element.tag.empty())
        return appendEscaped(xml, element.text);
    xml += '<' + element.tag;
    for (const auto& [name, value] : element.attributes) {
        xml += ' ' + name + "=\"";
        appendEscaped(xml, value);
        xml += '"';
    }
    if (element.children.empty()) {
        xml += "/>\n";
        return;
    }
    // A line feed ahead of leading text would become part of that text, so one is written only
    // when the first child is an element.
    xml += element.children.front().tag.empty() ? ">" : ">\n";
    for (const Element& child : element.children)
        append(xml, child);
    xml += "</" + element.tag + ">\n";
}

} // namespace

const std::string* Element::find(std::string_view name) const
{
    for (const auto& [key, value] : attributes) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

std::string Element::get(std::string_view name, std::string fallback) const
{
    const std::string* value = find(name);
    return value && !value->empty() ? *value : std::move(fallback);
}

std::string Element::need(std::string_view name) const
{
    std::string value = get(name);
    if (value.empty())
        throw PackError(where, "<" + tag + "> needs " + std::string(name));
    return value;
}

double Element::real(std::string_view name, double fallback) const
{
    const std::string value = get(name);
    return value.empty() ? fallback : at(where, [&] { return number(value); });
}

void Element::set(const std::string& name, std::string value)
{
    for (auto& attribute : attributes) {
        if (attribute.first == name) {
            attribute.second = std::move(value);
            return;
        }
    }
    attributes.emplace_back(name, std::move(value));
}

void Element::set(const std::string& name, double value)
{
    set(name, numberText(value));
}

std::string Element::content() const
{
    std::string all;
    for (const Element& child : children)
        all += child.text;
    // Trimming comes first, so that a written backslash and n at either end still yields a line
    // feed.
    return withLineFeeds(trimmed(all));
}

Elements readElements(const fs::path& path)
{
    const std::string bytes = readFile(path);
    std::vector<ptrdiff_t> lineStarts = {0};
    // The increment both gives the start of the next line and moves the search past the line feed
    // just found.
    for (size_t i = 0; (i = bytes.find('\n', i)) != bytes.npos;)
        lineStarts.push_back(static_cast<ptrdiff_t>(++i));
    const Locator locate = [&](ptrdiff_t offset) {
        return path.string() + ":" + std::to_string(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
    };

    pugi::xml_document document;
    const auto result = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result)
        throw PackError(locate(result.offset), std::string("malformed XML: ") + result.description());
    return childrenOf(document, locate);
}

std::string toXml(const Element& element)
{
    std::string xml;
    append(xml, element);
    return xml;
}

void resolveBox(Element& element, double defaultWidth, double defaultHeight)
{
    static const std::vector<std::string> kSides = {"x", "y", "w", "h"};
    const auto box = words(element.get("at"));
    if (box.size() == 1 || box.size() > kSides.size())
        throw PackError(element.where, "write at=\"x y\" or at=\"x y w h\"");
    for (size_t i = 0; i < box.size(); ++i)
        element.set(kSides[i], box[i]);
    // Runs after at is spelled out, so a width given there counts: cx=100 with w=40 gives x=80, in
    // place of any x set before.
    if (!element.get("cx").empty())
        element.set("x", element.real("cx") - element.real("w", defaultWidth) / 2);
    if (!element.get("cy").empty())
        element.set("y", element.real("cy") - element.real("h", defaultHeight) / 2);
    // The shorthands are removed because later checks of the allowed attributes do not list them.
    std::erase_if(
        element.attributes, [](const auto& a) { return a.first == "at" || a.first == "cx" || a.first == "cy"; });
}

} // namespace vaq::pack
