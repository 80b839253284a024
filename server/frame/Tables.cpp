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
        for (const Value& each : rows.items())
            index[each["id"].toInt64()] = each;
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

const Value& Tables::where(std::string_view table, std::initializer_list<std::pair<const char*, int64_t>> columns) const
{
    for (const Value& each : rows(table)) {
        if (std::ranges::all_of(columns, [&](const auto& want) { return each[want.first].toInt64() == want.second; }))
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
