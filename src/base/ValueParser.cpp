// The one file that sees the JSON library, which is slow to compile.
#include "base/Value.h"

#include <nlohmann/json.hpp>

namespace vaq {
namespace {
// Values are copied, printed and freed recursively, so outside text must not nest without end.
constexpr size_t kMaxDepth = 200;

class Builder final : public nlohmann::json::json_sax_t {
public:
    Value result;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(Value::object()); }
    bool start_array(size_t) override { return open(Value::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }
    bool key(string_t& name) override
    {
        open_.back().first = std::move(name);
        return true;
    }

private:
    bool add(Value value)
    {
        if (open_.empty())
            result = std::move(value);
        else if (auto& [name, holder] = open_.back(); holder.isArray())
            holder.push(std::move(value));
        else
            holder.set(name, std::move(value));
        return true;
    }

    bool open(Value holder)
    {
        open_.emplace_back("", std::move(holder));
        return open_.size() <= kMaxDepth;
    }

    bool close()
    {
        Value finished = std::move(open_.back().second);
        open_.pop_back();
        return add(std::move(finished));
    }

    Value::Fields open_; // each unfinished list or object, with the key that it is waiting to fill
};
} // namespace

std::optional<Value> Value::parse(std::string_view json)
{
    Builder builder;
    if (!nlohmann::json::sax_parse(json, &builder))
        return std::nullopt;
    return std::move(builder.result);
}

} // namespace vaq
