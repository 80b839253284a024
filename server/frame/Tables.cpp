#include "server/Tables.h"

#include "server/Call.h"

#include <fstream>
#include <sstream>

namespace vaq::server {
namespace {
const Value kNoRow;
} // namespace

Tables::Tables(Value all)
    : all_(std::move(all))
{
    for (const auto& [name, rows] : all_.fields()) {
        auto& index = byId_[name];
        auto& places = placesById_[name];
        for (size_t place = 0; place < rows.items().size(); ++place) {
            const Value& each = rows.items()[place];
            index[each["id"].toInt64()] = each;
            places.emplace(each["id"].toInt64(), place);
        }
    }
}

Tables Tables::load(const std::string& path)
{
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    const auto all = Value::parse(text.str());
    if (!all || !all->isObject())
        throw std::runtime_error(path + ": missing, or not a table file");
    return Tables(*all);
}

const Value& Tables::find(std::string_view table, int64_t id) const
{
    const auto index = byId_.find(table);
    if (index == byId_.end())
        return kNoRow;
    const auto found = index->second.find(id);
    return found != index->second.end() ? found->second : kNoRow;
}

// Asked for by id, as a hero's row by its id and level, a row is looked for among those of that id alone: the table of
// heroes holds one for each level of each.
const Value& Tables::where(std::string_view table, std::initializer_list<std::pair<const char*, int64_t>> columns) const
{
    const auto matches = [&](const Value& each) {
        return std::ranges::all_of(
            columns, [&](const auto& want) { return each[want.first].toInt64() == want.second; });
    };
    const auto byId = std::ranges::find(columns, std::string_view("id"), &std::pair<const char*, int64_t>::first);
    const auto places = placesById_.find(table);
    if (byId != columns.end() && places != placesById_.end()) {
        const auto [first, last] = places->second.equal_range(byId->second);
        for (auto each = first; each != last; ++each) {
            if (matches(rows(table)[each->second]))
                return rows(table)[each->second];
        }
        return kNoRow;
    }
    for (const Value& each : rows(table)) {
        if (matches(each))
            return each;
    }
    return kNoRow;
}

const Value& Tables::row(std::string_view table, int64_t id) const
{
    const Value& found = find(table, id);
    if (found.isMissing())
        throw Refusal(kBadRequest);
    return found;
}

} // namespace vaq::server
