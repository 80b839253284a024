// The "{expression}" language of tables, templates and layouts. Every value is a text; arithmetic reads it as a number.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaq::pack {

using Variables = std::map<std::string, std::string, std::less<>>;

struct Scope {
    const Scope* outer = nullptr;
    Variables variables = {};
    // Answers `defined(name)`; asked of the outermost scope.
    std::function<bool(const std::string&)> isDefined = {};

    const std::string* find(std::string_view name) const;
};

std::string evaluate(std::string_view expression, const Scope& scope);
// Replaces each "{expression}" by its value; "{{" and "}}" stand for the braces themselves.
std::string interpolate(std::string_view text, const Scope& scope);
// The values of a loop: "1..60", "a,b,c" or a mix of both.
std::vector<std::string> loopValues(std::string_view list);

std::optional<double> asNumber(std::string_view text);
double number(std::string_view text);
std::string numberText(double value);
bool isTrue(std::string_view value);

} // namespace vaq::pack
