// The server's SQLite file: accounts with their sessions, named parts of state as JSON, and the credited orders.
#pragma once

#include "base/Value.h"

#include <functional>
#include <sys/types.h>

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
    /// Commits when `work` returns, rolls back when it throws. Throws rather than commit once the file is no longer
    /// the one that was opened: deleted or replaced, what was kept in it would be gone at the next start.
    void transaction(const std::function<void()>& work);
    /// A transaction that waits for nobody and throws nothing: whether it was committed.
    bool tryTransaction(const std::function<void()>& work);

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    [[noreturn]] void fail() const;
    void failUnlessStillOpened();

    std::string file_;
    sqlite3* handle_ = nullptr;
    std::string path_; ///< as the library resolved it; empty for a database in memory
    Identity opened_;
    bool isLost_ = false;
};

} // namespace vaq::server
