// The static table file: read as text at start-up, and built into every manager's tables at each login.
#pragma once

#include "data/template/RoleTemplates.h"

#include <map>

namespace vaq {

class DataManager {
public:
    static inline std::string allStr;
    /// Table name to rows.
    static inline Value allObj;

    static inline RecordTable<VipTemplate> vipTable;
    static inline RecordTable<ShopQuickTemplate> quickTable;
    static inline RecordTable<RewardTemplate> rewardTable;

    static constexpr const char* kTableFile = "assets/sql.json";

    /// Reads the file into `allStr`, which is empty after a read error, and parses it into `allObj`.
    static void loadData(Callback callback);
    /// Whether the file read was whole: a JSON object of tables.
    static bool isLoaded();
    /// Builds all tables anew from `allObj`.
    static void init();

    /// None for a table that the file lacks.
    static const Value::Items& rows(std::string_view tableName) { return allObj[tableName].items(); }

    /// Refills `table` with one record for each row, filed under `keyOf(record)`.
    template <class Record, class Key, class KeyOf = int BaseData::*>
    static void escapeTemplateData(
        RecordTable<Record, Key>& table, std::string_view tableName, KeyOf keyOf = &BaseData::id)
    {
        table.clear();
        for (const Value& row : rows(tableName)) {
            const auto record = fromRow<Record>(row);
            table.put(std::invoke(keyOf, *record), record);
        }
    }

    /// The same for a table of two levels, such as hero id and then level.
    template <class Record, class GroupOf, class KeyOf>
    static void escapeGroupedData(
        Hashtable<int, RecordTable<Record>>& table, std::string_view tableName, GroupOf groupOf, KeyOf keyOf)
    {
        table.clear();
        std::map<int, RecordTable<Record>> groups;
        for (const Value& row : rows(tableName)) {
            const auto record = fromRow<Record>(row);
            table.put(std::invoke(groupOf, *record), {}); // takes its place in the order
            groups[std::invoke(groupOf, *record)].put(std::invoke(keyOf, *record), record);
        }
        for (auto& [key, group] : groups)
            table.put(key, std::move(group));
    }

private:
    static void escape_reward() { escapeTemplateData(rewardTable, "reward"); }
    static void escape_vip() { escapeTemplateData(vipTable, "vip", &VipTemplate::vipLev); }
    static void escape_quickbuy() { escapeTemplateData(quickTable, "shop_quickbuy"); }
};

} // namespace vaq
