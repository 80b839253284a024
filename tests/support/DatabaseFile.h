// A server's database file read and written directly, as an older build or a damaged disk would leave it.
#pragma once

#include "base/Value.h"

namespace vaq::test {

/// Runs `sql` on the file; the first column of the last row it gives, missing when it gives none.
Value runSql(const std::string& file, const std::string& sql);

} // namespace vaq::test
