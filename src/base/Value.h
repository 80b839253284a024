// One loose JSON-like value for replies, table rows and stored data. Keys keep their order, numbers may come
// as text, and a missing field differs from null and from 0. Copies are cheap and independent.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vaq {

class Value {
public:
    using Items = std::vector<Value>;
    using Field = std::pair<std::string, Value>;
    using Fields = std::vector<Field>;

    /// The missing value.
    Value();
    Value(std::nullptr_t);
    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> Value(Number number)
        : Value(std::is_same_v<Number, bool> ? Kind::Bool : Kind::Number, static_cast<double>(number))
    {
    }
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Items items);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value) noexcept;
    ~Value();

    /// `Value::object({{"msg", 203}, {"coin", 5}})`, `Value::array({1, "a"})`
    static Value object(std::initializer_list<Field> fields = {});
    static Value array(std::initializer_list<Value> items = {});
    /// Nothing when the text is not JSON.
    static std::optional<Value> parse(std::string_view json);
    /// Compact JSON; missing fields are left out.
    std::string json() const;

    bool isMissing() const { return kind_ == Kind::Missing; }
    /// Null or missing.
    bool isNull() const { return kind_ <= Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// Missing, a list, an object and text that is no number are NaN; null is 0.
    double toNumber() const;
    /// As toNumber, but `fallback` in place of NaN.
    double numberOr(double fallback = 0) const;
    /// NaN is 0.
    int toInt() const;
    int64_t toInt64() const;
    /// False for missing, null, false, 0, NaN and the empty text (the text "0" is true).
    bool toBool() const;
    /// Missing and null are empty, a list is its items joined by commas, an object its JSON.
    std::string toText() const;

    /// Reading never throws: what is not there is the missing value.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    template <class Index>
    requires std::is_integral_v<Index>
    const Value& operator[](Index index) const { return item(static_cast<size_t>(index)); }
    bool has(std::string_view key) const { return !(*this)[key].isMissing(); }
    /// The number of items or fields.
    int size() const;
    /// Empty unless this is a list, or an object.
    const Items& items() const;
    const Fields& fields() const;

    /// Writing turns whatever this was into an object, or a list. A reference from `edit` or `editItems`
    /// holds only until this value gains or loses an entry, or is copied.
    Value& edit(std::string_view key);
    Value& set(std::string_view key, Value value);
    void erase(std::string_view key);
    Items& editItems();
    Value& push(Value item);

    /// Same kind and same content; 1 differs from "1".
    bool operator==(const Value& other) const;

private:
    enum class Kind : uint8_t { Missing, Null, Bool, Number, Text, Array, Object };

    Value(Kind kind, double number);
    const Value& item(size_t index) const;
    Fields& editFields();
    template <class Body>
    Body& own(Kind kind);
    void write(std::string& out) const;

    Kind kind_ = Kind::Missing;
    double number_ = 0;
    std::shared_ptr<void> body_; // text, items or fields, shared until written to
};

} // namespace vaq
