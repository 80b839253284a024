// The work that SQLite does in this process, counted rather than timed: a busy machine stretches a time, not a count.
#pragma once

#include <cstdint>

namespace vaq::test {

/// Counts the steps of every statement run on the connections opened while it lives (a server started after it), and
/// of those the rows that whole-table scans stepped over. One at a time.
class SqlWork {
public:
    struct Count {
        int64_t steps = 0;
        int64_t scanned = 0;
    };

    SqlWork();
    SqlWork(const SqlWork&) = delete;
    SqlWork& operator=(const SqlWork&) = delete;
    ~SqlWork();

    /// The work done since it was made or last asked, on every thread.
    Count take();
};

} // namespace vaq::test
