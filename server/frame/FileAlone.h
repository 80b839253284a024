// A database file read as a copy of it alone would be: without the log beside it, taking no lock and making no file.
#pragma once

#include <fmt/format.h>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace vaq::server {

/// `read` of the first row of `sql`: none when there is none, or the file cannot be read so, as when a kill came
/// while a checkpoint wrote into it.
template <typename Read>
auto firstRowInFileAlone(const std::string& path, const char* sql, Read read) -> std::optional<decltype(read(nullptr))>
{
    std::string uri = "file:";
    for (const char letter : path) {
        if (letter == '%' || letter == '?' || letter == '#')
            uri += fmt::format("%{:02X}", letter);
        else
            uri += letter;
    }
    sqlite3* connection = nullptr;
    std::optional<decltype(read(nullptr))> row;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2((uri + "?immutable=1").c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        row = read(statement);
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return row;
}

} // namespace vaq::server
