/*
 * Fills a server database with many players at once by writing the rows in SQL instead of creating
 * each through the server. One script, run on a connection of its own, numbers the crowd in a
 * temporary table and derives account, role and props from that number, so the mix of levels and
 * flags is the same on each run. The new ids are consecutive, and the first is returned.
 */
#include "tests/support/Crowd.h"

#include "tests/support/DatabaseFile.h"

#include <fmt/format.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace vaq::test {
namespace {
constexpr int kCrowdZone = 1;
constexpr int kProtectedEvery = 4;
constexpr int kUnnamedEvery = 50;
constexpr int kUnnamed = 0;
constexpr int kPlaying = 2;

// What the server keeps beside the players, which the build before did not have.
constexpr const char* kForget = R"(
    DROP TABLE IF EXISTS tallies;
    DROP TABLE IF EXISTS tally_members;
    DROP TABLE IF EXISTS tally_sizes;
    DROP TABLE IF EXISTS tally_counts;
    DROP INDEX IF EXISTS unreadable_parts;
    DROP TABLE IF EXISTS name_keys;
    DROP TABLE IF EXISTS name_index;
)";
} // namespace

int64_t addCrowd(const std::string& file, const Crowd& crowd)
{
    const int64_t first = runSql(file, "SELECT max(id) FROM accounts").toInt64() + 1;
    // Gives an SQL expression, not a value: an empty object for model 0, else a subquery that
    // copies the model player's part. If the model lacks that part, the subquery yields NULL.
    const auto partOf = [&](const char* part) {
        return crowd.model == 0
            ? std::string("'{}'")
            : fmt::format("(SELECT json FROM state WHERE owner = {} AND part = '{}')", crowd.model, part);
    };
    // With first = 11 and count = 3 the ids are 11, 12 and 13. The recursion begins with a row of
    // its own, so count must be at least 1. Levels run from 1 to kCrowdLevels; player 50 is
    // unnamed but not protected (50 % 4 = 2), player 100 is both. The inner json() stores a real
    // boolean instead of the text 'true'.
    const std::string script = fmt::format(R"(
        BEGIN;
        {forget}
        CREATE TEMP TABLE crowd AS
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {count})
            SELECT i, {first} - 1 + i AS id FROM n;
        INSERT INTO accounts (id, zone, name, password_hash) SELECT id, {zone}, 'crowd ' || i, '-' FROM crowd;
        INSERT INTO state (owner, part, json)
            SELECT id, 'role', json_set({role}, '$.name', 'crowd ' || i, '$.level', 1 + i % {levels},
                '$.initState', CASE WHEN i % {unnamedEvery} = 0 THEN {unnamed} ELSE {playing} END)
            FROM crowd;
        INSERT INTO state (owner, part, json)
            SELECT id, 'props', json_set({props}, '$."{book}"', json_object('num', 1,
                'protected', json(CASE WHEN i % {protectedEvery} = 0 THEN 'true' ELSE 'false' END)))
            FROM crowd;
        DROP TABLE crowd;
        COMMIT;
    )",
        fmt::arg("count", crowd.count), fmt::arg("first", first), fmt::arg("zone", kCrowdZone),
        fmt::arg("role", partOf("role")), fmt::arg("props", partOf("props")), fmt::arg("levels", kCrowdLevels),
        fmt::arg("unnamedEvery", kUnnamedEvery), fmt::arg("unnamed", kUnnamed), fmt::arg("playing", kPlaying),
        fmt::arg("book", crowd.book), fmt::arg("protectedEvery", kProtectedEvery), fmt::arg("forget", kForget));
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.c_str(), &handle);
    // Takes the handle before the result is checked, because SQLite usually hands one out even
    // when opening fails, and it must be closed then too.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(handle, sqlite3_close);
    // Execution stops at the first failing statement, before COMMIT; closing the connection then
    // rolls the open transaction back, so no partial crowd remains.
    if (opened != SQLITE_OK || sqlite3_exec(handle, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(file + ": " + sqlite3_errmsg(handle));
    return first;
}

} // namespace vaq::test
