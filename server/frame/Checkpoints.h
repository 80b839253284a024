// What is committed is first only in the log beside the database, and the log is found by the database's path: a
// file moved away would lose it at the next start. So it is written into the database file itself soon after each
// commit, off the requests' way.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;

namespace vaq::server {

class Checkpoints {
public:
    /// Run ahead of each checkpoint with the connection: none while the file is where it was opened, and then the
    /// checkpoint is made; else whether all that was committed is kept, which is looked at again later when not.
    using Look = std::function<std::optional<bool>(sqlite3*)>;

    /// `handle` is a connection of its own to the database, which it then owns; `beforeEach` runs ahead of each
    /// checkpoint, on the thread that makes them. At most `delay` after a commit, its checkpoint starts: by the
    /// server's own steady time, whatever clock a test gives the world.
    Checkpoints(sqlite3* handle, std::chrono::milliseconds delay, Look beforeEach);
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;
    /// Stops at once, after the checkpoint that runs, and closes the connection.
    ~Checkpoints();

    /// Cheap, for every commit.
    void committed();
    /// At once, as when the file may have been moved: the look ahead of a checkpoint, and the checkpoint.
    void lookNow();
    /// From now on also after each `period` without a commit, as where nothing tells of a move.
    void lookEvery(std::chrono::milliseconds period);

private:
    void run();
    /// Whether all that is committed is in the file now.
    bool checkpoint();

    sqlite3* handle_;
    std::chrono::milliseconds delay_;
    Look beforeEach_;
    std::mutex mutex_; // guards the flags and the period after it
    std::condition_variable changed_;
    bool isDue_ = false;
    bool isLookDue_ = false;
    bool isStopping_ = false;
    std::optional<std::chrono::milliseconds> lookPeriod_;
    bool isFailing_ = false; ///< the thread's own: at the last checkpoint, for one log line when that changes
    std::thread thread_;
};

} // namespace vaq::server
