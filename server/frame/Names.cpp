#include "server/frame/Names.h"

#include "base/Value.h"
#include "server/frame/Database.h"
#include "server/frame/Log.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace vaq::server {
namespace {
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS name_keys (kind TEXT NOT NULL, owner INTEGER NOT NULL, zone INTEGER NOT NULL, "
    "name_key TEXT NOT NULL, PRIMARY KEY (kind, owner)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS name_keys_by_key ON name_keys (kind, zone, name_key)",
    // The normal form that the index was built on; none while a role could not be read.
    "CREATE TABLE IF NOT EXISTS name_index (basis TEXT NOT NULL)",
};
constexpr const char* kAccount = "account";
constexpr const char* kRole = "role";
// Rows a statement, when the index is built.
constexpr int kBatch = 10'000;

constexpr char16_t kNikhahit = u'\u0E4D';

bool isToneMark(char16_t c)
{
    return c >= u'\u0E48' && c <= u'\u0E4B';
}

// The library's Unicode version goes into the basis: a newer one may normalise some names otherwise.
std::string basis()
{
    UVersionInfo version;
    u_getUnicodeVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return fmt::format("NFKC of Unicode {}, tone marks before NIKHAHIT", text);
}

// Rows of [owner, zone, name], in statements of a batch each.
void insert(Database& database, const char* kind, const Value& rows)
{
    Value batch = Value::array();
    const auto flush = [&] {
        if (batch.size() > 0) {
            database.query("INSERT OR REPLACE INTO name_keys (kind, owner, zone, name_key) "
                           "SELECT ?, value ->> 0, value ->> 1, value ->> 2 FROM json_each(?)",
                {kind, batch.json()});
        }
        batch = Value::array();
    };
    for (const Value& row : rows.items()) {
        const std::string name = row[2].toText();
        if (name.empty())
            continue;
        batch.push(Value::array({row[0], row[1], nameKey(name)}));
        if (batch.size() == kBatch)
            flush();
    }
    flush();
}

void build(Database& database)
{
    database.query("DELETE FROM name_keys");
    insert(database, kAccount, database.query("SELECT id, zone, name FROM accounts"));
    insert(database, kRole,
        database.query(
            "SELECT accounts.id, accounts.zone, json_extract(state.json, '$.name') FROM state "
            "JOIN accounts ON accounts.id = state.owner WHERE state.part = 'role' AND json_valid(state.json)"));
    const Value unreadable =
        database.query("SELECT owner FROM state JOIN accounts ON accounts.id = state.owner "
                       "WHERE state.part = 'role' AND NOT json_valid(state.json) AND state.json != ''");
    for (const Value& row : unreadable.items()) {
        writeLog("the stored part \"role\" of player {} cannot be read; the index of names leaves its name out",
            row[0].toInt64());
    }
    database.query("DELETE FROM name_index");
    if (unreadable.size() == 0)
        database.query("INSERT INTO name_index (basis) VALUES (?)", {basis()});
}
} // namespace

// NFKC gives SARA AM as NIKHAHIT and SARA AA, after the tone mark that was typed before SARA AM. To the normal forms
// NIKHAHIT is a letter of its own, so a tone mark typed after it stays there, though it shows the same.
std::string nameKey(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    icu::UnicodeString text;
    if (U_SUCCESS(status))
        text = nfkc->normalize(icu::UnicodeString::fromUTF8(name), status);
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("names cannot be normalised: {}", u_errorName(status)));
    for (int32_t start = 0; start < text.length(); ++start) {
        int32_t end = start;
        int32_t tones = 0;
        for (; end < text.length() && (isToneMark(text[end]) || text[end] == kNikhahit); ++end)
            tones += isToneMark(text[end]) ? 1 : 0;
        if (end - start < 2)
            continue;
        icu::UnicodeString run;
        for (int32_t i = start; i < end; ++i) {
            if (isToneMark(text[i]))
                run.append(text[i]);
        }
        for (int32_t i = tones; i < end - start; ++i)
            run.append(kNikhahit);
        text.replace(start, end - start, run);
        start = end - 1;
    }
    std::string key;
    text.toUTF8String(key);
    return key;
}

void keepNameIndex(Database& database)
{
    for (const char* statement : kSchema)
        database.query(statement);
    const Value built = database.query("SELECT basis FROM name_index");
    if (built.size() == 0 || built[0][0].toText() != basis())
        build(database);
}

AccountName findAccount(Database& database, int zone, const std::string& name)
{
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
        found.isUnclear = !found.stored.empty();
        found.stored = row[0].toText();
    }
    if (found.isUnclear)
        found.stored.clear();
    return found;
}

void indexAccount(Database& database, int zone, int64_t id, const std::string& name)
{
    database.query("INSERT OR REPLACE INTO name_keys (kind, owner, zone, name_key) VALUES (?, ?, ?, ?)",
        {kAccount, id, zone, nameKey(name)});
}

bool isRoleNameIndexed(Database& database, int zone, const std::string& name, int64_t besides)
{
    return database
               .query("SELECT 1 FROM name_keys WHERE kind = ? AND zone = ? AND name_key = ? AND owner != ? LIMIT 1",
                   {kRole, zone, nameKey(name), besides})
               .size()
        > 0;
}

void indexRole(Database& database, int zone, int64_t owner, const std::string& name)
{
    if (name.empty()) {
        database.query("DELETE FROM name_keys WHERE kind = ? AND owner = ?", {kRole, owner});
        return;
    }
    // Most writes of a role keep its name, and write nothing here.
    database.query("INSERT INTO name_keys (kind, owner, zone, name_key) VALUES (?, ?, ?, ?) ON CONFLICT (kind, owner) "
                   "DO UPDATE SET zone = excluded.zone, name_key = excluded.name_key "
                   "WHERE zone != excluded.zone OR name_key != excluded.name_key",
        {kRole, owner, zone, nameKey(name)});
}

} // namespace vaq::server
