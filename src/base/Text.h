// Text and number helpers. Texts are UTF-8; lengths and positions that a player could notice count UTF-16 units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaq {

/// The one way numbers are printed: no ".0", no exponent; "NaN" and "Infinity" as words.
std::string formatNumber(double number);
/// The whole text as a number: blank is 0, anything else that is no number is NaN.
double toNumber(std::string_view text);
/// The whole number that the text begins with, or NaN.
double parseInt(std::string_view text);
/// Cuts off the fraction; NaN is 0 and what does not fit is clamped.
int toInt(double number);
int64_t toInt64(double number);
inline int toInt(std::string_view text)
{
    return toInt(toNumber(text));
}

/// Keeps empty fields; the empty text gives one empty field.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& fields, std::string_view separator);
std::string trim(std::string_view text);
std::string toLower(std::string_view text);
bool contains(std::string_view text, std::string_view piece);
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Bytes that are no UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// Whether each byte belongs to a character that is encoded as UTF-8 allows.
bool isUtf8(std::string_view text);
/// What a line of text that a player typed never holds: the control characters and the line and paragraph separators.
bool isLineControl(char32_t c);
int textLength(std::string_view text);
/// The first `units` UTF-16 units, never half a character.
std::string textPrefix(std::string_view text, int units);

/// Percent-encodes every byte but letters, digits, "-_.!*'()" and those in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});
/// A "%" that starts no escape stays as it is.
std::string percentDecode(std::string_view text);
std::string escapeMarkup(std::string_view text);

} // namespace vaq
