/*
 * Opens a server's database file through SQLite itself, to run a statement, to read the bare file,
 * or to keep writers out for a while. Both free functions share one helper and differ in the name
 * and flags they open with, and in that one lets errors through as exceptions while the other
 * turns them into a missing value. The hold is a transaction that begins with its object and is
 * rolled back with it.
 */
#include "tests/support/DatabaseFile.h"

#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace vaq::test {

namespace {
Value runSqlOn(const std::string& file, const std::string& sql, const std::string& name, int flags)
{
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    // SQLite mostly gives a handle even when opening fails, and it must be closed then too; the
    // error text below also comes from it.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(handle, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    if (opened != SQLITE_OK || sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(file + ": " + sqlite3_errmsg(handle));
    // Declared after the closer and so destroyed before it: sqlite3_close refuses a connection
    // that still has a statement.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finisher(statement, sqlite3_finalize);
    Value last;
    for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
        if (step != SQLITE_ROW)
            throw std::runtime_error(file + ": " + sqlite3_errmsg(handle));
        // A NULL leaves `last` as the row before set it, so rows 5 and NULL answer 5.
        if (sqlite3_column_type(statement, 0) == SQLITE_INTEGER)
            last = sqlite3_column_int64(statement, 0);
        else if (sqlite3_column_type(statement, 0) != SQLITE_NULL)
            last = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    return last;
}
} // namespace

Value runSql(const std::string& file, const std::string& sql)
{
    return runSqlOn(file, sql, file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Value readFileAlone(const std::string& file, const std::string& sql)
{
    try {
        return runSqlOn(file, sql, "file:" + file + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    } catch (const std::runtime_error&) { // half written, or not there
        return {};
    }
}

HeldDatabase::HeldDatabase(const std::string& file)
{
    if (sqlite3_open(file.c_str(), &handle_) != SQLITE_OK
        || sqlite3_exec(handle_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Copied before the close, since the text belongs to the handle. The destructor does not
        // run for a constructor that throws, so the handle is closed here.
        const std::string error = sqlite3_errmsg(handle_);
        sqlite3_close(handle_);
        throw std::runtime_error(file + ": " + error);
    }
}

HeldDatabase::~HeldDatabase()
{
    sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(handle_);
}

} // namespace vaq::test
