/*
 * Checks reading and writing JSON through Value, and the text helpers for numbers, lengths,
 * splitting and encoding. Reading is strict about the JSON text as a whole but loose about the
 * fields in it: a missing or unfit one gives a missing value, zero or NaN instead of an error.
 * Numbers too large for an integer type stop at its bound.
 */
#include "base/Value.h"
#include "base/Text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vaq::test {
namespace {

TEST(Value, RoundTripKeepsOrderAndLargeNumbers)
{
    const std::string json = R"({"z":1767589200123,"a":[1.5,"น้ำ\n\"",null,true],"m":{}})";
    EXPECT_EQ(Value::parse(json)->json(), json);
}

TEST(Value, RefusesWhatIsNotJson)
{
    // The brackets balance, so it is the depth that gets this text refused.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(), std::string("<html>"), std::string("{\"a\":1"), deep})
        EXPECT_FALSE(Value::parse(text)) << text.substr(0, 20);
}

TEST(Value, ReadsLoosely)
{
    const Value record = *Value::parse(R"({"text":" 12.7 ","word":"12x","zero":0,"huge":1e300})");
    // Spaces around a number are ignored and its fraction is cut, but "12x" gives 0 and not its
    // leading 12.
    EXPECT_EQ(record["text"].toInt(), 12);
    EXPECT_EQ(record["word"].toInt(), 0);
    EXPECT_EQ(record["huge"].toInt(), std::numeric_limits<int>::max());
    EXPECT_TRUE(record.has("zero"));
    EXPECT_TRUE(record["absent"]["deeper"][3].isMissing());
    EXPECT_TRUE(std::isnan(record["absent"].toNumber()));
}

TEST(Value, WholeNumbersSaturate)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<int64_t>;
    // Fractions are cut towards zero before the bounds apply, so 2147483647.9 still fits an int.
    // NaN has no nearest bound and gives 0. Text such as "1e300" follows the same path as the
    // number.
    const struct {
        Value number;
        int asInt;
        int64_t asInt64;
    } cases[] = {
        {12.7, 12, 12},
        {-12.7, -12, -12},
        {1e300, Int::max(), Long::max()},
        {-1e300, Int::min(), Long::min()},
        {kInf, Int::max(), Long::max()},
        {-kInf, Int::min(), Long::min()},
        {std::nan(""), 0, 0},
        {"1e300", Int::max(), Long::max()},
        {2147483647.9, Int::max(), 2147483647},
        {-2147483648.9, Int::min(), -2147483648},
        {9.3e18, Int::max(), Long::max()},
        {-9223372036854775808.0, Int::min(), Long::min()},
        {1767589200123.0, Int::max(), 1767589200123},
    };
    for (const auto& [number, asInt, asInt64] : cases) {
        EXPECT_EQ(number.toInt(), asInt) << number.toText();
        EXPECT_EQ(number.toInt64(), asInt64) << number.toText();
        EXPECT_EQ(toInt64(number.toNumber()), asInt64) << number.toText();
    }
}

TEST(Value, ACopyIsIndependent)
{
    Value first = Value::object({{"list", Value::array({1})}});
    const Value second = first;
    // The edit goes through first alone; if the two shared their list, second would show the 2 as
    // well.
    first.edit("list").push(2);
    EXPECT_EQ(first.json() + second.json(), R"({"list":[1,2]}{"list":[1]})");
}

TEST(Text, NumbersPrintPlainly)
{
    const std::pair<double, std::string> cases[] = {
        {5, "5"}, {-0.0, "0"}, {0.1, "0.1"}, {1e21, "1000000000000000000000"}, {1e-7, "0.0000001"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(formatNumber(number), text);
}

TEST(Text, LengthsCountUtf16UnitsAndSplitKeepsEmptyFields)
{
    // The Thai word takes three units and the emoji two, a surrogate pair. A prefix of 4 would cut
    // that pair in half, so the emoji is left out whole.
    EXPECT_EQ(textLength("น้ำ😀"), 5);
    EXPECT_EQ(textPrefix("น้ำ😀", 4), "น้ำ");
    EXPECT_EQ(split(";a;;", ";"), (std::vector<std::string>{"", "a", "", ""}));
    // "%zz" and the cut-off "%4" are no valid escapes and pass through unchanged.
    EXPECT_EQ(percentDecode(percentEncode("น้ำ #+%") + "%zz%4"), "น้ำ #+%%zz%4");
}

TEST(Text, OnlyWhatUtf8AllowsIsUtf8)
{
    const std::pair<const char*, bool> cases[] = {{"", true}, {"น้ำ😀", true}, {"\xef\xbf\xbd", true},
        {"\xe0\xb8", false}, {"\xb8", false}, {"\xc0\xaf", false}, {"\xed\xa0\x80", false}, {"\xf4\x90\x80\x80", false},
        {"\xff", false}};
    // The text is percent-encoded for the message, as some cases hold bytes that cannot be printed
    // as text.
    for (const auto& [text, isValid] : cases)
        EXPECT_EQ(isUtf8(text), isValid) << percentEncode(text);
}

} // namespace
} // namespace vaq::test
