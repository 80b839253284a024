/*
 * Holds a kind, a number for the plain kinds, and a shared body for text, lists and objects.
 * Copying a value shares its body; every change to a list or object goes through `own`, which
 * first gives this value a body to itself. Reading goes through `items` and `fields`, which are
 * empty for other kinds, so lookups need no check of the kind and end at one shared missing value.
 */
#include "base/Value.h"

#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace vaq {
namespace {
const Value& missing()
{
    static const Value value;
    return value;
}

void writeQuoted(std::string& out, std::string_view text)
{
    out += '"';
    // Text beyond ASCII is decoded and encoded again, so bytes that are no UTF-8 come out as
    // U+FFFD and the JSON is valid UTF-8.
    const bool isAscii = std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
    for (const char c : isAscii ? std::string(text) : encodeUtf8(decodeUtf8(text))) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < ' ')
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            out += c;
    }
    out += '"';
}
} // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::~Value() = default;

// The source must become missing: its body is gone, and a text or list without one would be read
// through a null pointer.
Value::Value(Value&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::Missing))
    , number_(other.number_)
    , body_(std::move(other.body_))
{
}

// The argument is already a separate value, so `v = v["a"]` works: the old body, which holds that
// field, is freed only when `other` dies.
Value& Value::operator=(Value other) noexcept
{
    kind_ = other.kind_;
    number_ = other.number_;
    body_.swap(other.body_);
    return *this;
}

Value::Value(Kind kind, double number)
    : kind_(kind)
    , number_(number)
{
}

Value::Value(std::nullptr_t)
    : kind_(Kind::Null)
{
}

Value::Value(const char* text)
    : Value(std::string(text))
{
}

Value::Value(std::string_view text)
    : Value(std::string(text))
{
}

Value::Value(std::string text)
    : kind_(Kind::Text)
    , body_(std::make_shared<std::string>(std::move(text)))
{
}

Value::Value(Items items)
    : kind_(Kind::Array)
    , body_(std::make_shared<Items>(std::move(items)))
{
}

Value Value::object(std::initializer_list<Field> fields)
{
    Value value;
    value.editFields().assign(fields);
    return value;
}

Value Value::array(std::initializer_list<Value> items)
{
    return Value(Items(items));
}

double Value::toNumber() const
{
    if (isText())
        return vaq::toNumber(*static_cast<const std::string*>(body_.get()));
    // Null has 0 as its number, and a bool 0 or 1.
    return isMissing() || isArray() || isObject() ? std::nan("") : number_;
}

double Value::numberOr(double fallback) const
{
    const double number = toNumber();
    return std::isnan(number) ? fallback : number;
}

int Value::toInt() const
{
    return vaq::toInt(toNumber());
}

int64_t Value::toInt64() const
{
    return vaq::toInt64(toNumber());
}

bool Value::toBool() const
{
    if (isText())
        return !static_cast<const std::string*>(body_.get())->empty();
    return isArray() || isObject() || (!isNull() && number_ != 0 && !std::isnan(number_));
}

std::string Value::toText() const
{
    if (isText())
        return *static_cast<const std::string*>(body_.get());
    if (isNumber())
        return formatNumber(number_);
    if (!isArray())
        return isNull() ? "" : json();
    // Nested lists flatten, and null items leave a gap: [1,[2,3],null] is "1,2,3,".
    std::vector<std::string> texts;
    for (const Value& each : items())
        texts.push_back(each.toText());
    return join(texts, ",");
}

const Value& Value::operator[](std::string_view key) const
{
    for (const auto& [name, value] : fields()) {
        if (name == key)
            return value;
    }
    return missing();
}

const Value& Value::item(size_t index) const
{
    // A negative index arrives here as a huge size_t and so finds the missing value.
    return index < items().size() ? items()[index] : missing();
}

int Value::size() const
{
    return static_cast<int>(isArray() ? items().size() : fields().size());
}

const Value::Items& Value::items() const
{
    static const Items none;
    return isArray() ? *static_cast<const Items*>(body_.get()) : none;
}

const Value::Fields& Value::fields() const
{
    static const Fields none;
    return isObject() ? *static_cast<const Fields*>(body_.get()) : none;
}

// Makes this value the given kind with a body that nobody else holds. Another kind gets a fresh
// empty body, and a shared body is copied one level deep: the entries still share theirs until
// they are written to in turn. The number goes back to 0 because comparison looks at it for lists
// and objects too.
template <class Body>
Body& Value::own(Kind kind)
{
    if (kind_ != kind)
        body_ = std::make_shared<Body>();
    else if (body_.use_count() > 1)
        body_ = std::make_shared<Body>(*static_cast<const Body*>(body_.get()));
    kind_ = kind;
    number_ = 0;
    return *static_cast<Body*>(body_.get());
}

Value::Fields& Value::editFields()
{
    return own<Fields>(Kind::Object);
}

Value::Items& Value::editItems()
{
    return own<Items>(Kind::Array);
}

Value& Value::edit(std::string_view key)
{
    Fields& all = editFields();
    const auto found = std::ranges::find(all, key, &Field::first);
    // A new key is added with the missing value, which `json` leaves out until something is
    // assigned.
    return found != all.end() ? found->second : all.emplace_back(key, Value()).second;
}

// Taking the value by copy lets `v.set("a", v)` work: the body is then shared, so `own` copies it
// and no object comes to hold itself.
Value& Value::set(std::string_view key, Value value)
{
    edit(key) = std::move(value);
    return *this;
}

void Value::erase(std::string_view key)
{
    // Without this check, erasing from a number or a list would turn it into an empty object.
    if (isObject())
        std::erase_if(editFields(), [key](const Field& field) { return field.first == key; });
}

Value& Value::push(Value item)
{
    editItems().push_back(std::move(item));
    return *this;
}

bool Value::operator==(const Value& other) const
{
    if (kind_ != other.kind_)
        return false;
    if (isText())
        return toText() == other.toText();
    // Parts that a kind lacks are empty on both sides and compare equal. Fields compare in order,
    // so the same keys in another order differ, and NaN differs from itself.
    return number_ == other.number_ && items() == other.items() && fields() == other.fields();
}

std::string Value::json() const
{
    std::string out;
    write(out);
    return out;
}

void Value::write(std::string& out) const
{
    const char* separator = "";
    switch (kind_) {
    case Kind::Missing:
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += number_ != 0 ? "true" : "false"; break;
    case Kind::Number: out += std::isfinite(number_) ? formatNumber(number_) : "null"; break;
    case Kind::Text: writeQuoted(out, *static_cast<const std::string*>(body_.get())); break;
    case Kind::Array:
        out += '[';
        // The separator is empty for the first entry and a comma from then on. A missing item
        // prints as null, which keeps the later ones in place.
        for (const Value& each : items())
            each.write(out += std::exchange(separator, ","));
        out += ']';
        break;
    case Kind::Object:
        out += '{';
        for (const auto& [name, value] : fields()) {
            // Skipped before the separator is used up, so a missing first field leaves no stray
            // comma.
            if (value.isMissing())
                continue;
            writeQuoted(out += std::exchange(separator, ","), name);
            value.write(out += ':');
        }
        out += '}';
        break;
    }
}

} // namespace vaq
