// The server's SQLite file: accounts with their sessions, named parts of state as JSON, and the credited orders.
#pragma once

#include "base/Value.h"

#include <functional>

struct sqlite3;

namespace vaq::server {

class Database {
public:
    /// Throws, naming the file, when it cannot be opened.
    explicit Database(const std::string& file);
    Database(const Database&) = delete;
    ~Database();

    /// Runs one statement with "?" bound to `arguments`; each row of the result is a list of its columns.
    Value query(const char* sql, std::initializer_list<Value> arguments = {});
    /// Commits when `work` returns, rolls back when it throws.
    void transaction(const std::function<void()>& work);

private:
    [[noreturn]] void fail() const;

    std::string file_;
    sqlite3* handle_ = nullptr;
};

} // namespace vaq::server
