// The pack's static tables, as loose rows.
#pragma once

#include "base/Value.h"

#include <map>

namespace vaq::server {

class Tables {
public:
    Tables() = default;
    explicit Tables(Value all);
    /// Throws, naming the file, when it is missing or malformed.
    static Tables load(const std::string& path);

    const Value::Items& rows(std::string_view table) const { return all_[table].items(); }
    /// The row with that `id`, or the missing value.
    const Value& find(std::string_view table, int64_t id) const;
    /// The first row that has these numbers in these columns, or the missing value.
    const Value& where(std::string_view table, std::initializer_list<std::pair<const char*, int64_t>> columns) const;
    /// As find, but refuses the request when there is no such row.
    const Value& row(std::string_view table, int64_t id) const;

private:
    Value all_;
    std::map<std::string, std::map<int64_t, Value>, std::less<>> byId_;
    /// Where in its table each row is, by its `id`; several rows may share one.
    std::map<std::string, std::multimap<int64_t, size_t>, std::less<>> placesById_;
};

} // namespace vaq::server
