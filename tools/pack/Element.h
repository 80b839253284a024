// A small XML tree that remembers where each element came from. Sources are read into it and results written from it.
#pragma once

#include "tools/pack/Files.h"

namespace vaq::pack {

struct Element {
    std::string tag; // empty for a piece of text
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::vector<Element> children = {};
    std::string text = {};
    std::string where = {}; // "file:line"

    const std::string* find(std::string_view name) const;
    // An empty attribute counts as a missing one, so that templates can pass their parameters on.
    std::string get(std::string_view name, std::string fallback = {}) const;
    std::string need(std::string_view name) const;
    double real(std::string_view name, double fallback = 0) const;
    void set(const std::string& name, std::string value);
    void set(const std::string& name, double value);
    // The text between its tags.
    std::string content() const;
};

using Elements = std::vector<Element>;

// A source file is a list of elements; it needs no root.
Elements readElements(const fs::path& path);
std::string toXml(const Element& element);

// Spells out the shorthands at="x y w h", and cx or cy, which centre a box of the given (or default) size.
void resolveBox(Element& element, double defaultWidth = 0, double defaultHeight = 0);

} // namespace vaq::pack
