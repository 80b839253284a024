// The base of table rows and reply records, and the ordered map that holds them.
#pragma once

#include "core/Hashtable.h"

#include <string>

namespace vaq {

struct BaseData : Object {
    int id = 0;
    std::string name;
    std::string comment;

    virtual void importData(const Value& /*row*/) {}
    /// For a record that a reply files under its id.
    virtual void importKeyObject(const std::string& /*key*/, const Value& /*value*/) {}
    Ref<BaseData> clone() const { return make<BaseData>(); }

protected:
    /// Reads the columns `id`, `name` and `comment`.
    void importBase(const Value& row)
    {
        id = row["id"].toInt();
        name = row["name"].toText();
        comment = row["comment"].toText();
    }
};

/// Records in the order of their rows; `at` answers null for a missing key.
template <class Record, class Key = int>
using RecordTable = Hashtable<Key, Ref<Record>>;

/// A new record filled from a row.
template <class Record>
Ref<Record> fromRow(const Value& row)
{
    auto record = make<Record>();
    record->importData(row);
    return record;
}

/// The records that pass a test, under their keys and in table order.
template <class Record, class Key, class Test>
RecordTable<Record, Key> selectRecords(const RecordTable<Record, Key>& table, Test passes)
{
    RecordTable<Record, Key> selected;
    for (const Key& key : table.keys()) {
        if (passes(*table.at(key)))
            selected.put(key, table.at(key));
    }
    return selected;
}

} // namespace vaq
