#include "tests/support/SqlWork.h"

#include <atomic>
#include <sqlite3.h>

namespace vaq::test {
namespace {
std::atomic<int64_t> steps = 0;
std::atomic<int64_t> scanned = 0;

// When a statement ends, on the thread that ran it; its counts start again, for a statement that is run again.
int count(unsigned /*event*/, void* /*context*/, void* statement, void* /*elapsed*/)
{
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    steps += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
    scanned += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    return 0;
}

int follow(sqlite3* handle, const char** /*error*/, const sqlite3_api_routines* /*api*/)
{
    sqlite3_trace_v2(handle, SQLITE_TRACE_PROFILE, &count, nullptr);
    return SQLITE_OK;
}

using Entry = void (*)();
} // namespace

SqlWork::SqlWork()
{
    sqlite3_auto_extension(reinterpret_cast<Entry>(&follow));
    take();
}

// Connections opened meanwhile go on counting, into counts that nobody reads until the next is made.
SqlWork::~SqlWork()
{
    sqlite3_cancel_auto_extension(reinterpret_cast<Entry>(&follow));
}

SqlWork::Count SqlWork::take()
{
    return {.steps = steps.exchange(0), .scanned = scanned.exchange(0)};
}

} // namespace vaq::test
