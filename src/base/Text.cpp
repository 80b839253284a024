/*
 * Turns numbers into text and back, cuts and joins texts, and converts between UTF-8 bytes, whole
 * characters and the escapes of web addresses and markup. The functions share no state and build
 * on one another: the number readers trim first, replacing is a split and a join, and whatever
 * counts UTF-16 units decodes the bytes first. Malformed input does not raise an error of its own;
 * it comes back as NaN, as U+FFFD or unchanged, depending on the function.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vaq {
namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastOneUnit = 0xFFFF;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int unitsOf(char32_t c)
{
    return c > kLastOneUnit ? 2 : 1;
}

template <class Int>
Int clampTo(double number)
{
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(number))
        return 0;
    // The largest int64_t rounds up to 2^63 as a double, so "greater or equal" also catches 2^63
    // itself, whose cast would be undefined.
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    return number <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(number);
}
} // namespace

std::string formatNumber(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which would otherwise print as "-0".
    if (number == 0)
        return "0";
    char digits[400]; // the longest double in fixed notation
    // Gives the fewest digits that read back as the same double: 0.1 is "0.1", and 1e21 is a 1
    // with 21 zeros.
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

double toNumber(std::string_view text)
{
    const std::string trimmed = trim(text);
    if (trimmed.empty())
        return 0;
    const double sign = trimmed[0] == '-' ? -1 : 1;
    const char* first = trimmed.data() + (trimmed[0] == '-' || trimmed[0] == '+');
    const char* last = trimmed.data() + trimmed.size();
    // from_chars would take a second minus sign, "inf" and "nan" by itself, so a digit or a point
    // must come first. For a lone "-" this reads the string's terminating zero and gives NaN.
    if (!isDigit(*first) && *first != '.')
        return kNaN;
    // from_chars does not skip a "0x" prefix, so it is cut off here: "-0x10" is -16, while "0x"
    // alone has no digits and is NaN.
    const bool isHex = first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
    double number = 0;
    const auto [end, error] =
        isHex ? std::from_chars(first + 2, last, number, std::chars_format::hex) : std::from_chars(first, last, number);
    // The number must reach the end of the text, so "12px" is NaN. One out of a double's range,
    // such as "1e999", is an error and NaN as well.
    return error == std::errc() && end == last ? sign * number : kNaN;
}

double parseInt(std::string_view text)
{
    const std::string trimmed = trim(text);
    const size_t start = trimmed.starts_with('-') || trimmed.starts_with('+');
    size_t end = start;
    while (end < trimmed.size() && isDigit(trimmed[end]))
        ++end;
    // Only the sign and the digits after it are passed on: "12px" is 12, "-3.7" is -3 and "0x10"
    // is 0.
    return end == start ? kNaN : toNumber(trimmed.substr(0, end));
}

int toInt(double number)
{
    return clampTo<int>(number);
}

int64_t toInt64(double number)
{
    return clampTo<int64_t>(number);
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> fields;
    // An empty separator would be found at 0 forever, so it gives the whole text as one field.
    // "a,,b" split at "," gives "a", "" and "b".
    for (size_t at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
        fields.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::string join(const std::vector<std::string>& fields, std::string_view separator)
{
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i)
        text.append(i ? separator : "").append(fields[i]);
    return text;
}

std::string trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Changes ASCII letters only; the bytes of longer UTF-8 characters lie outside A to Z and stay
// whole.
std::string toLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != text.npos;
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to)
{
    if (const size_t at = text.find(from); at != text.npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    // What was put in is not searched again, so `to` may contain `from`. Matches are taken from
    // the left without overlap: "aaa" with "aa" replaced by "b" is "ba". An empty `from` changes
    // nothing.
    return contains(text, from) ? join(split(text, from), to) : text;
}

std::u32string decodeUtf8(std::string_view text)
{
    // The smallest character that needs each number of continuation bytes. Anything below it was
    // encoded too long, such as C0 80 for zero, and is refused.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            decoded += lead;
            continue;
        }
        // How many continuation bytes the lead byte announces. It is 0 for a stray continuation
        // byte and for F8 and above, which makes the character invalid below.
        const int length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // Keeps the lead byte's own bits. For E2 82 AC, E2 leaves 2, the next byte makes it 0x82
        // and the last 0x20AC.
        char32_t c = lead & (0x3F >> length);
        int read = 0;
        // A byte that continues nothing is left unread and starts the next character: E2 82 41
        // gives U+FFFD and then "A".
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            c = c << 6 | (text[i++] & 0x3F);
        const bool isSurrogate = c >= 0xD800 && c <= 0xDFFF;
        const bool isValid = length > 0 && read == length && c >= kSmallest[length] && c <= 0x10FFFF && !isSurrogate;
        decoded += isValid ? c : kReplacement;
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text)
{
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t c : text) {
        const int length = c < 0x80 ? 0 : c < 0x800 ? 1 : c <= kLastOneUnit ? 2 : 3;
        // The lead byte holds the topmost bits and the loop adds six at a time: U+20AC gives E2,
        // then 82 and AC.
        encoded += static_cast<char>(kLeads[length] | c >> 6 * length);
        for (int i = length - 1; i >= 0; --i)
            encoded += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return encoded;
}

bool isUtf8(std::string_view text)
{
    // What is no UTF-8 comes back as U+FFFD, whose bytes are not the ones that were there.
    return encodeUtf8(decodeUtf8(text)) == text;
}

bool isLineControl(char32_t c)
{
    constexpr char32_t kDelete = 0x7F;
    constexpr char32_t kAfterControls = 0xA0;
    constexpr char32_t kLineSeparator = 0x2028;
    constexpr char32_t kParagraphSeparator = 0x2029;
    return c < U' ' || (c >= kDelete && c < kAfterControls) || c == kLineSeparator || c == kParagraphSeparator;
}

int textLength(std::string_view text)
{
    int units = 0;
    for (const char32_t c : decodeUtf8(text))
        units += unitsOf(c);
    return units;
}

std::string textPrefix(std::string_view text, int units)
{
    std::u32string kept;
    for (const char32_t c : decodeUtf8(text)) {
        // A character that does not fit whole ends the prefix: with 2 units, "a" leaves 1, and a
        // following emoji that needs 2 is left out.
        if ((units -= unitsOf(c)) < 0)
            break;
        kept += c;
    }
    return encodeUtf8(kept);
}

std::string percentEncode(std::string_view text, std::string_view keep)
{
    constexpr std::string_view kMarks = "-_.!*'()";
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (isLetter || isDigit(c) || kMarks.find(c) != kMarks.npos || keep.find(c) != keep.npos)
            encoded += c;
        else
            encoded += {'%', kHex[c >> 4 & 15], kHex[c & 15]};
    }
    return encoded;
}

std::string percentDecode(std::string_view text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal, or the "%" is copied like any other byte:
        // "%4" and "%zz" stay as they are.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string escapeMarkup(std::string_view text)
{
    // The ampersand goes first, or the ones that the other escapes bring in would be escaped
    // again, "<" ending as "&amp;lt;".
    std::string escaped = replaceAll(std::string(text), "&", "&amp;");
    return replaceAll(replaceAll(replaceAll(std::move(escaped), "<", "&lt;"), ">", "&gt;"), "\"", "&quot;");
}

} // namespace vaq
