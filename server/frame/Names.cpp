/*
 * Keeps a table of two comparison forms for each account and role name, and answers from it which
 * account a login means and whether a new name clashes. At the start, keepNameIndex compares the
 * stored basis with nameBasis and either rebuilds the table or only fills in a missing table or
 * index. After that, indexAccount and indexRole must follow each write of a name, since the
 * lookups by form see just what was indexed. Both forms are computed in C++ by nameKey and
 * lookKey, so SQL only ever compares finished text.
 */
#include "server/frame/Names.h"

#include "server/frame/Database.h"
#include "server/frame/Log.h"

namespace vaq::server {
namespace {
// The build before kept no look_key: it writes its rows with the default, and builds the index on its own basis,
// which this one builds again over.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS name_keys (kind TEXT NOT NULL, owner INTEGER NOT NULL, zone INTEGER NOT NULL, "
    "name_key TEXT NOT NULL, look_key TEXT NOT NULL DEFAULT '', PRIMARY KEY (kind, owner)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS name_keys_by_key ON name_keys (kind, zone, name_key)",
    "CREATE INDEX IF NOT EXISTS name_keys_by_look ON name_keys (kind, zone, look_key)",
};
// The form that the index was built on; none while a role could not be read.
constexpr const char* kBasisTable = "CREATE TABLE IF NOT EXISTS name_index (basis TEXT NOT NULL)";
constexpr const char* kAccount = "account";
constexpr const char* kRole = "role";
// Rows a statement, when the index is built.
constexpr int kBatch = 10'000;

// Rows of [owner, zone, name], in statements of a batch each.
void insert(Database& database, const char* kind, const Value& rows)
{
    // Rows gather here and go to SQLite as one JSON array: 25,000 named rows make statements of
    // 10,000, 10,000 and 5,000.
    Value batch = Value::array();
    const auto flush = [&] {
        if (batch.size() > 0) {
            database.query("INSERT OR REPLACE INTO name_keys (kind, owner, zone, name_key, look_key) "
                           "SELECT ?, value ->> 0, value ->> 1, value ->> 2, value ->> 3 FROM json_each(?)",
                {kind, batch.json()});
        }
        batch = Value::array();
    };
    for (const Value& row : rows.items()) {
        const std::string name = row[2].toText();
        if (name.empty())
            continue;
        batch.push(Value::array({row[0], row[1], nameKey(name), lookKey(name)}));
        if (batch.size() == kBatch)
            flush();
    }
    // Writes the last, partial batch; after exactly 20,000 rows the batch is already empty and no
    // statement runs.
    flush();
}

// Dropping the table takes its indexes with it and clears rows whose owner is gone.
void build(Database& database)
{
    database.query("DROP TABLE IF EXISTS name_keys");
    for (const char* statement : kSchema)
        database.query(statement);
    insert(database, kAccount, database.query("SELECT id, zone, name FROM accounts"));
    insert(database, kRole,
        database.query(
            "SELECT accounts.id, accounts.zone, json_extract(state.json, '$.name') FROM state "
            "JOIN accounts ON accounts.id = state.owner WHERE state.part = 'role' AND json_valid(state.json)"));
    // An empty string is not valid JSON either, but it counts as no role rather than an unreadable
    // one, so it does not force a rebuild at each start.
    const Value unreadable =
        database.query("SELECT owner FROM state JOIN accounts ON accounts.id = state.owner "
                       "WHERE state.part = 'role' AND NOT json_valid(state.json) AND state.json != ''");
    for (const Value& row : unreadable.items()) {
        writeLog("the stored part \"role\" of player {} cannot be read; the index of names leaves its name out",
            row[0].toInt64());
    }
    // The old basis goes first, so the table holds one row at most, and none if a role was
    // unreadable.
    database.query("DELETE FROM name_index");
    if (unreadable.size() == 0)
        database.query("INSERT INTO name_index (basis) VALUES (?)", {nameBasis()});
}
} // namespace

void keepNameIndex(Database& database)
{
    database.query(kBasisTable);
    const Value built = database.query("SELECT basis FROM name_index");
    if (built.size() == 0 || built[0][0].toText() != nameBasis())
        return build(database);
    for (const char* statement : kSchema)
        database.query(statement);
}

AccountName findAccount(Database& database, int zone, const std::string& name)
{
    // The exact spelling is sought in the accounts themselves, so that of two accounts drawn alike
    // each can still be reached by its own name.
    if (database.query("SELECT 1 FROM accounts WHERE zone = ? AND name = ?", {zone, name}).size() > 0)
        return {.stored = name};
    const std::string key = nameKey(name);
    const Value alike = database.query("SELECT accounts.name FROM name_keys JOIN accounts ON accounts.id = owner "
                                       "WHERE kind = ? AND name_keys.zone = ? AND name_key = ? AND accounts.zone = ?",
        {kAccount, zone, key, zone});
    AccountName found;
    for (const Value& row : alike.items()) {
        // Unless its name was changed beside the server.
        if (nameKey(row[0].toText()) != key)
            continue;
        // The first match leaves this false; a second finds a name already stored and sets it, and
        // further ones keep it set.
        found.isUnclear = !found.stored.empty();
        found.stored = row[0].toText();
    }
    if (found.isUnclear)
        found.stored.clear();
    return found;
}

// True for a name drawn the same as well, since lookKey is derived from the nameKey form.
bool looksLikeAccount(Database& database, int zone, const std::string& name)
{
    return database
               .query("SELECT 1 FROM name_keys WHERE kind = ? AND zone = ? AND look_key = ? LIMIT 1",
                   {kAccount, zone, lookKey(name)})
               .size()
        > 0;
}

void indexAccount(Database& database, int zone, int64_t id, const std::string& name)
{
    database.query("INSERT OR REPLACE INTO name_keys (kind, owner, zone, name_key, look_key) VALUES (?, ?, ?, ?, ?)",
        {kAccount, id, zone, nameKey(name), lookKey(name)});
}

NameFault roleNameClash(Database& database, int zone, const std::string& name, int64_t besides)
{
    // Equal name keys imply equal look keys, so searching by look key misses no taken name. The
    // maximum is 1 if some row has the same name key, 0 if rows only look alike, and null if there
    // are no rows.
    const Value found = database.query("SELECT max(name_key = ?) FROM name_keys "
                                       "WHERE kind = ? AND zone = ? AND look_key = ? AND owner != ?",
        {nameKey(name), kRole, zone, lookKey(name), besides});
    if (found[0][0].isNull())
        return NameFault::None;
    return found[0][0].toInt() == 1 ? NameFault::Taken : NameFault::LooksTaken;
}

void indexRole(Database& database, int zone, int64_t owner, const std::string& name)
{
    if (name.empty()) {
        database.query("DELETE FROM name_keys WHERE kind = ? AND owner = ?", {kRole, owner});
        return;
    }
    // Most writes of a role keep its name, and write nothing here.
    database.query("INSERT INTO name_keys (kind, owner, zone, name_key, look_key) VALUES (?, ?, ?, ?, ?) "
                   "ON CONFLICT (kind, owner) DO UPDATE SET zone = excluded.zone, name_key = excluded.name_key, "
                   "look_key = excluded.look_key "
                   "WHERE zone != excluded.zone OR name_key != excluded.name_key OR look_key != excluded.look_key",
        {kRole, owner, zone, nameKey(name), lookKey(name)});
}

} // namespace vaq::server
