// A server's database file read and written directly, as an older build or a damaged disk would leave it.
#pragma once

#include "base/Value.h"

struct sqlite3;

namespace vaq::test {

/// Runs `sql` on the file; the first column of the last row it gives, missing when it gives none.
Value runSql(const std::string& file, const std::string& sql);

/// Runs `sql` on the file alone, as a copy of it would read: without the log beside it, and taking no lock, so
/// while a server writes to it. Missing when it cannot be read.
Value readFileAlone(const std::string& file, const std::string& sql);

/// Another connection's hold on the file while it lives, as a tool or a backup would take it: others may read it,
/// and none may write.
class HeldDatabase {
public:
    explicit HeldDatabase(const std::string& file);
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;
    ~HeldDatabase();

private:
    sqlite3* handle_ = nullptr;
};

} // namespace vaq::test
