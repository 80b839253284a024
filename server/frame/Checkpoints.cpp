#include "server/frame/Checkpoints.h"

#include "server/frame/Log.h"

#include <sqlite3.h>

namespace vaq::server {

Checkpoints::Checkpoints(sqlite3* handle, std::chrono::milliseconds delay, Look beforeEach)
    : handle_(handle)
    , delay_(delay)
    , beforeEach_(std::move(beforeEach))
    , thread_([this] { run(); })
{
}

Checkpoints::~Checkpoints()
{
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
    sqlite3_close(handle_);
}

void Checkpoints::committed()
{
    {
        const std::lock_guard lock(mutex_);
        if (isDue_)
            return;
        isDue_ = true;
    }
    changed_.notify_one();
}

void Checkpoints::lookNow()
{
    {
        const std::lock_guard lock(mutex_);
        isLookDue_ = true;
    }
    changed_.notify_one();
}

void Checkpoints::lookEvery(std::chrono::milliseconds period)
{
    {
        const std::lock_guard lock(mutex_);
        lookPeriod_ = period;
    }
    changed_.notify_one();
}

// Counted from the first commit that is not yet in the file, so that a steady stream of them does not put it off.
void Checkpoints::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto isWoken = [this] { return isDue_ || isLookDue_ || isStopping_; };
        if (!lookPeriod_)
            changed_.wait(lock, isWoken);
        else if (!changed_.wait_for(lock, *lookPeriod_, isWoken))
            isLookDue_ = true;
        changed_.wait_for(lock, delay_, [this] { return isStopping_ || isLookDue_; });
        if (isStopping_)
            return;
        isDue_ = false;
        isLookDue_ = false;
        lock.unlock();
        const bool isWhole = checkpoint();
        lock.lock();
        isDue_ = isDue_ || !isWhole; // tried again later
    }
}

// Passive: it waits for no request, which goes on writing to the log meanwhile; the file it writes to is the one
// the connection has open, wherever that is now.
bool Checkpoints::checkpoint()
{
    if (const std::optional<bool> isKept = beforeEach_(handle_))
        return *isKept;
    int logged = 0;
    int written = 0;
    const int result = sqlite3_wal_checkpoint_v2(handle_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &written);
    // Busy only while another checkpoint runs, as a commit may start one.
    const bool isFailing = result != SQLITE_OK && result != SQLITE_BUSY;
    if (isFailing != isFailing_) {
        isFailing_ = isFailing;
        if (isFailing)
            writeLog("{}: what was committed cannot be written into the file: {}", sqlite3_db_filename(handle_, "main"),
                sqlite3_errmsg(handle_));
        else
            writeLog("{}: what was committed is written into the file again", sqlite3_db_filename(handle_, "main"));
    }
    // Short of what another connection still reads, or so the log says.
    return result == SQLITE_OK && written == logged;
}

} // namespace vaq::server
