#include "server/frame/Names.h"

#include "base/Value.h"
#include "server/frame/Database.h"
#include "server/frame/Log.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vaq::server {
namespace {
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS name_keys (kind TEXT NOT NULL, owner INTEGER NOT NULL, zone INTEGER NOT NULL, "
    "name_key TEXT NOT NULL, PRIMARY KEY (kind, owner)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS name_keys_by_key ON name_keys (kind, zone, name_key)",
    // The form that the index was built on; none while a role could not be read.
    "CREATE TABLE IF NOT EXISTS name_index (basis TEXT NOT NULL)",
};
constexpr const char* kAccount = "account";
constexpr const char* kRole = "role";
// Rows a statement, when the index is built.
constexpr int kBatch = 10'000;
constexpr UChar32 kSpace = U' ';

// The marks that Thai stacks on a letter, which may be typed in any order, and the order they are put in: those below,
// the vowels above, the tone marks, then the rest (THANTHAKHAT, NIKHAHIT, YAMAKKAN). The normal forms leave most of
// them where they were typed, since the vowels above have no combining class.
int thaiMarkRank(UChar32 c)
{
    if (c >= 0x0E38 && c <= 0x0E3A)
        return 1;
    if (c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37) || c == 0x0E47)
        return 2;
    if (c >= 0x0E48 && c <= 0x0E4B)
        return 3;
    if (c >= 0x0E4C && c <= 0x0E4E)
        return 4;
    return 0;
}

bool isNonspacingMark(UChar32 c)
{
    return u_charType(c) == U_NON_SPACING_MARK;
}

[[noreturn]] void fail(const char* what, UErrorCode status)
{
    throw std::runtime_error(fmt::format("names cannot be {}: {}", what, u_errorName(status)));
}

icu::UnicodeString normalised(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    icu::UnicodeString text;
    if (U_SUCCESS(status))
        text = nfkc->normalize(icu::UnicodeString::fromUTF8(name), status);
    if (U_FAILURE(status))
        fail("normalised", status);
    return text;
}

void orderThaiMarks(icu::UnicodeString& text)
{
    for (int32_t start = 0; start < text.length(); ++start) {
        int32_t end = start;
        while (end < text.length() && thaiMarkRank(text[end]) > 0)
            ++end;
        if (end - start < 2)
            continue;
        std::u16string run(text.getBuffer() + start, text.getBuffer() + end);
        std::ranges::sort(
            run, [](char16_t a, char16_t b) { return std::pair(thaiMarkRank(a), a) < std::pair(thaiMarkRank(b), b); });
        text.replace(start, end - start, icu::UnicodeString(run.data(), static_cast<int32_t>(run.size())));
        start = end - 1;
    }
}

// A mark that a letter carries twice is drawn once over itself.
icu::UnicodeString withoutRepeatedMarks(const icu::UnicodeString& text)
{
    icu::UnicodeString kept;
    std::vector<UChar32> marks;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!isNonspacingMark(c))
            marks.clear();
        else if (std::ranges::count(marks, c) > 0)
            continue;
        else
            marks.push_back(c);
        kept.append(c);
    }
    return kept;
}

// Spaces at either end draw nothing, and a run of them looks like one: so "Jo se", "Jo  se" and "Jo se " look alike.
icu::UnicodeString withSpacesAsDrawn(const icu::UnicodeString& text)
{
    icu::UnicodeString kept;
    bool isAfterSpace = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_isUWhiteSpace(c)) {
            isAfterSpace = true;
            continue;
        }
        if (isAfterSpace && !kept.isEmpty())
            kept.append(kSpace);
        isAfterSpace = false;
        kept.append(c);
    }
    return kept;
}

// Shared by every thread: its checks and skeletons only read it.
const USpoofChecker& spoofChecker()
{
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> made(uspoof_open(&status), &uspoof_close);
        uspoof_setRestrictionLevel(made.get(), USPOOF_MODERATELY_RESTRICTIVE);
        uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE, &status);
        if (U_FAILURE(status))
            fail("checked", status);
        return made;
    }();
    return *checker;
}

icu::UnicodeString skeleton(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString shape;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, shape, &status);
    if (U_FAILURE(status))
        fail("compared", status);
    return shape;
}

// The library's versions go into the basis: a newer one may normalise or map some names otherwise.
std::string basis()
{
    UVersionInfo version;
    u_getUnicodeVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return fmt::format(
        "skeleton of ICU {} (Unicode {}) after NFKC, spaces as drawn, Thai marks in one order, no mark twice",
        U_ICU_VERSION, text);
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

// NFKC first, so that what it joins stays joined (SARA AM with NIKHAHIT and SARA AA, full-width letters, a
// no-break space with a space), then the spaces as they are drawn, then the confusable skeleton, which joins letters
// that look alike across and within scripts (l and I, SARA E twice and SARA AE).
std::string nameKey(const std::string& name)
{
    icu::UnicodeString text = withSpacesAsDrawn(normalised(name));
    orderThaiMarks(text);
    std::string key;
    withoutRepeatedMarks(skeleton(text)).toUTF8String(key);
    return key;
}

// The repeated mark is looked for in the skeleton too, where marks that look alike are one.
bool isClearName(const std::string& name)
{
    const icu::UnicodeString text = normalised(name);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed = uspoof_check2UnicodeString(&spoofChecker(), text, nullptr, &status);
    if (U_FAILURE(status))
        fail("checked", status);
    if (failed != 0)
        return false;
    const icu::UnicodeString shape = skeleton(text);
    return withoutRepeatedMarks(shape) == shape;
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
