/*
 * Evaluates the expressions inside braces and puts their values into running text. interpolate
 * cuts out each expression and hands it to evaluate, which first tries it as a plain variable name
 * and otherwise runs an Evaluator over it. The Evaluator is a recursive descent parser that
 * computes while it reads; its methods call each other from the loosest operator to the tightest
 * and all consume the same view rest_. Values travel as text, so number and numberText convert
 * around each arithmetic step, and intermediate results are rounded too. Errors are thrown as
 * PackError without a place, for callers to add one.
 */
#include "tools/pack/Expression.h"

#include "tools/pack/Files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace vaq::pack {
namespace {

using Arguments = std::vector<std::string>;

std::string truth(bool value)
{
    return value ? "1" : "0";
}

// The line feed after each part keeps (ab, c) apart from (a, bc). Seven hex digits are 28 bits,
// which fit into an unsigned, and as they come from a digest of the text the result is the same on
// every run.
unsigned stableHash(const Arguments& parts)
{
    std::string all;
    for (const auto& part : parts)
        all += part + '\n';
    return std::stoul(digest(all).substr(0, 7), nullptr, 16);
}

// Blends channel by channel, with the amount held to 0..1. Halfway from #000000 to #ffffff each
// channel is 127.5, which rounds to 128 and gives #808080.
std::string mixColours(const std::string& from, const std::string& to, double amount)
{
    const auto channel = [](const std::string& colour, int index) {
        if (colour.size() != 7 || colour.find_first_not_of("0123456789abcdefABCDEF", 1) != colour.npos)
            throw PackError("\"" + colour + "\" is not a colour like #b22d20");
        return std::stoi(colour.substr(1 + 2 * index, 2), nullptr, 16);
    };
    std::string mixed = "#";
    for (int i = 0; i < 3; ++i)
        mixed +=
            fmt::format("{:02x}", std::lround(std::lerp(channel(from, i), channel(to, i), std::clamp(amount, 0., 1.))));
    return mixed;
}

std::string element(const Arguments& list, double index)
{
    // Checked as a double, before the cast, because converting a negative or huge value to size_t
    // is undefined. A fraction is cut off, so 1.9 picks item 1.
    if (index < 0 || index >= static_cast<double>(list.size()))
        throw PackError("there is no choice number " + numberText(index));
    return list[static_cast<size_t>(index)];
}

std::string callFunction(const std::string& name, const Arguments& arguments, const Scope& scope)
{
    constexpr double kDegree = std::numbers::pi / 180;
    static const std::map<std::string, double (*)(double)> kMaths = {
        {"floor", [](double x) { return std::floor(x + 1e-9); }},
        {"ceil", [](double x) { return std::ceil(x - 1e-9); }},
        {"round", [](double x) { return std::round(x); }},
        {"abs", [](double x) { return std::abs(x); }},
        {"sqrt", [](double x) { return std::sqrt(x); }},
        {"sin", [](double x) { return std::sin(x * kDegree); }},
        {"cos", [](double x) { return std::cos(x * kDegree); }},
    };
    const auto text = [&](size_t i) -> const std::string& {
        if (i >= arguments.size())
            throw PackError(name + "() needs more arguments");
        return arguments[i];
    };

    if (const auto maths = kMaths.find(name); maths != kMaths.end())
        return numberText(maths->second(number(text(0))));
    if (name == "min" || name == "max") {
        double best = number(text(0));
        for (const auto& argument : arguments)
            best = name == "min" ? std::min(best, number(argument)) : std::max(best, number(argument));
        return numberText(best);
    }
    if (name == "pick") {
        const double index = number(text(0));
        return element({arguments.begin() + 1, arguments.end()}, index);
    }
    if (name == "word")
        return element(words(text(0)), number(text(1)));
    if (name == "count")
        return std::to_string(words(text(0)).size());
    if (name == "has")
        return truth(text(0).find(text(1)) != std::string::npos);
    // Without the mark, find gives npos and the whole text comes back, whereas after gives an
    // empty one.
    if (name == "before")
        return text(0).substr(0, text(0).find(text(1)));
    if (name == "after") {
        const size_t found = text(0).find(text(1));
        return found == std::string::npos ? "" : text(0).substr(found + text(1).size());
    }
    if (name == "hash")
        return std::to_string(stableHash(arguments));
    if (name == "rand")
        return numberText(stableHash(arguments) % 10000 / 10000.);
    if (name == "mix")
        return mixColours(text(0), text(1), number(text(2)));
    if (name == "shade")
        return mixColours(text(0), number(text(1)) < 0 ? "#140a06" : "#ffffff", std::abs(number(text(1))));

    // Colours and definitions are asked of the outermost scope, so that a local variable of the
    // same name cannot hide them.
    const Scope* outermost = &scope;
    while (outermost->outer)
        outermost = outermost->outer;
    if (name == "colour") {
        const std::string* named = outermost->find(text(0));
        // An unknown name of six characters is taken as a bare hex colour and gets its #; other
        // text passes unchanged.
        return named ? *named : text(0).size() == 6 ? "#" + text(0) : text(0);
    }
    if (name == "defined")
        return truth(outermost->isDefined && outermost->isDefined(text(0)));
    throw PackError("unknown function " + name + "()");
}

std::string applyOperator(std::string_view op, const std::string& left, const std::string& right)
{
    // Two numbers compare by value, so 1.0 equals 1; if either side is not a number they compare
    // as text, and + joins them.
    const bool numeric = asNumber(left) && asNumber(right);
    if (op == "==" || op == "!=")
        return truth((numeric ? number(left) == number(right) : left == right) == (op == "=="));
    if (op == "+" && !numeric)
        return left + right;
    const double a = number(left);
    const double b = number(right);
    switch (op[0]) {
    case '<': return truth(op == "<" ? a < b : a <= b);
    case '>': return truth(op == ">" ? a > b : a >= b);
    case '+': return numberText(a + b);
    case '-': return numberText(a - b);
    case '*': return numberText(a * b);
    // A zero divisor gives infinity or NaN, which numberText turns into an error.
    case '/': return numberText(a / b);
    case '%': return numberText(std::fmod(a, b));
    default: return numberText(std::pow(a, b));
    }
}

// Evaluates while it parses. A branch that is not taken is parsed with `live` false and computes nothing.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope)
        : rest_(text)
        , scope_(scope)
    {
    }

    std::string whole()
    {
        std::string value = conditional(true);
        skipBlanks();
        if (!rest_.empty())
            throw PackError("unexpected \"" + std::string(rest_) + "\"");
        return value;
    }

private:
    static bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

    void skipBlanks()
    {
        while (!rest_.empty() && rest_.front() == ' ')
            rest_.remove_prefix(1);
    }

    bool take(std::string_view token)
    {
        skipBlanks();
        if (!rest_.starts_with(token))
            return false;
        // A word token must end where the name ends, else the first letters of order would be read
        // as the operator or.
        if (isNameCharacter(token[0]) && rest_.size() > token.size() && isNameCharacter(rest_[token.size()]))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token)
    {
        if (!take(token))
            throw PackError("\"" + std::string(token) + "\" is missing");
    }

    std::string conditional(bool live)
    {
        std::string test = either(live);
        if (!take("?"))
            return test;
        // Both branches are parsed, since rest_ has to move past both, but at most one of them is
        // live. A chain of conditions groups to the right.
        std::string yes = conditional(live && isTrue(test));
        expect(":");
        std::string no = conditional(live && !isTrue(test));
        return isTrue(test) ? yes : no;
    }

    // "a or b" gives the first of the two that is true, so it also supplies defaults.
    std::string either(bool live)
    {
        std::string value = both(live);
        while (take("||") || take("or")) {
            std::string other = both(live && !isTrue(value));
            if (!isTrue(value))
                value = other;
        }
        return value;
    }

    std::string both(bool live)
    {
        std::string value = binary(0, live);
        while (take("&&") || take("and")) {
            std::string other = binary(0, live && isTrue(value));
            if (isTrue(value))
                value = other;
        }
        return value;
    }

    std::string binary(size_t level, bool live)
    {
        // From loosest to tightest binding. Within a level a token stands before its own prefix:
        // were < tried before <=, the = would be left over.
        static const std::vector<std::vector<std::string_view>> kLevels = {
            {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == kLevels.size())
            return unary(live);
        std::string value = binary(level + 1, live);
        while (!rest_.empty()) {
            const auto op =
                std::ranges::find_if(kLevels[level], [this](std::string_view token) { return take(token); });
            if (op == kLevels[level].end())
                break;
            const std::string right = binary(level + 1, live);
            if (live)
                value = applyOperator(*op, value, right);
        }
        return value;
    }

    std::string unary(bool live)
    {
        if (take("!"))
            return truth(!isTrue(unary(live)));
        // Minus is computed as 0 minus what follows, and what follows is read with its power, so
        // -2^2 is -4. The right side of ^ is again a unary, hence 2^3^2 is 512 and 2^-1 is 0.5.
        const bool negated = take("-");
        const std::string value = negated ? "0" : primary(live);
        if (!negated && !take("^"))
            return value;
        const std::string right = unary(live);
        return live ? applyOperator(negated ? "-" : "^", value, right) : "";
    }

    std::string primary(bool live)
    {
        if (take("(")) {
            std::string value = conditional(live);
            expect(")");
            return value;
        }
        if (take("'")) {
            std::string text(rest_.substr(0, rest_.find('\'')));
            rest_.remove_prefix(text.size());
            expect("'");
            return text;
        }
        // Numbers are read as names too, since digits and the point are name characters; the
        // failed takes above have already skipped the blanks.
        const std::string name(rest_.begin(), std::ranges::find_if_not(rest_, isNameCharacter));
        if (name.empty())
            throw PackError("a value is missing");
        rest_.remove_prefix(name.size());
        if (asNumber(name))
            return name;
        if (take("("))
            return call(name, live);
        // A dead branch may use a name that is not known, and then gets an empty text.
        const std::string* value = scope_.find(name);
        if (!value && live)
            throw PackError("unknown name \"" + name + "\"");
        return value ? *value : "";
    }

    std::string call(const std::string& name, bool live)
    {
        Arguments arguments;
        do
            arguments.push_back(conditional(live));
        while (take(","));
        expect(")");
        return live ? callFunction(name, arguments, scope_) : "";
    }

    std::string_view rest_;
    const Scope& scope_;
};

} // namespace

const std::string* Scope::find(std::string_view name) const
{
    const auto found = variables.find(name);
    if (found != variables.end())
        return &found->second;
    return outer ? outer->find(name) : nullptr;
}

std::string evaluate(std::string_view expression, const Scope& scope)
{
    // The lookup as a whole comes first, so a variable may have a name that the parser would
    // split, such as a-b.
    if (const std::string* value = scope.find(expression))
        return *value;
    try {
        return Evaluator(expression, scope).whole();
    } catch (const PackError& error) {
        // The new error has no place of its own, so that an enclosing `at` can still add one.
        throw PackError(std::string(error.what()) + " in {" + std::string(expression) + "}");
    }
}

std::string interpolate(std::string_view text, const Scope& scope)
{
    std::string result;
    for (size_t brace; (brace = text.find_first_of("{}")) != text.npos;) {
        result += text.substr(0, brace);
        text.remove_prefix(brace);
        // A lone } is kept as it is, and a doubled brace shrinks to one: {{a}} becomes {a}. Values
        // put in are not scanned again.
        if (text.starts_with("{{") || text.starts_with('}')) {
            result += text[0];
            text.remove_prefix(text.size() > 1 && text[1] == text[0] ? 2 : 1);
            continue;
        }
        // The first } ends the expression, even inside quotes.
        const size_t end = text.find('}');
        if (end == text.npos)
            throw PackError("\"}\" is missing in " + std::string(text));
        result += evaluate(text.substr(1, end - 1), scope);
        text.remove_prefix(end + 1);
    }
    return result += text;
}

std::vector<std::string> loopValues(std::string_view list)
{
    std::vector<std::string> values;
    if (list.empty())
        return values;
    for (const std::string& item : fields(list, ',')) {
        const size_t dots = item.find("..");
        const auto first = asNumber(trimmed(item.substr(0, dots)));
        if (dots == item.npos || !first) {
            values.push_back(trimmed(item));
            continue;
        }
        const double last = number(trimmed(item.substr(dots + 2)));
        // Steps by one up to and including the last: 1..3 gives 1, 2 and 3, and 5..3 gives
        // nothing.
        for (double value = *first; value <= last; ++value)
            values.push_back(numberText(value));
    }
    return values;
}

std::optional<double> asNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and takes neither leading blanks nor a plus sign. Fixed format
    // rules out exponents, so 1e5 is text; infinities and NaN, which it does parse, are refused
    // below.
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double number(std::string_view text)
{
    if (const auto value = asNumber(text))
        return *value;
    throw PackError("\"" + std::string(text) + "\" is not a number");
}

std::string numberText(double value)
{
    if (!std::isfinite(value))
        throw PackError("the result is not a finite number");
    // Thirteen significant digits hide binary noise such as 0.1 + 0.2.
    const int wholeDigits = std::abs(value) < 1 ? 1 : 1 + static_cast<int>(std::log10(std::abs(value)));
    char buffer[400];
    // At least one decimal is written, so there is always a point that stops the removal of zeros:
    // 100 is first written with ten decimals, cut back to the bare point, then loses that too. For
    // 0.1 + 0.2, twelve decimals give 0.3.
    const int decimals = std::max(1, 13 - wholeDigits);
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals).ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text == "-0" ? "0" : text;
}

bool isTrue(std::string_view value)
{
    // Goes by the text, not by the value: a literal 0.0 is true, whereas a computed zero is false,
    // as numberText writes it as 0.
    return !value.empty() && value != "0" && value != "false";
}

} // namespace vaq::pack
