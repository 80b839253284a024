// The server's SQLite file: accounts with their sessions, named parts of state as JSON, and the credited orders.
#pragma once

#include "base/Value.h"
#include "server/frame/FolderWatch.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <sys/types.h>
#include <vector>

struct sqlite3;

namespace vaq::server {

class Checkpoints;

/// Thrown for a change once the database file, or its log, is no longer the one that was opened.
struct FileLost : std::runtime_error {
    FileLost(const std::string& said, std::string file)
        : std::runtime_error(said)
        , file(std::move(file))
    {
    }
    std::string file; ///< the database file's path, as the library resolved it
};

class Database {
public:
    /// How soon after a commit it starts to be written from the log into the file itself.
    static constexpr std::chrono::milliseconds kCheckpointDelay{500};

    /// Throws, naming the file, when it cannot be opened. `watch` is what it asks of the system, to learn at once
    /// that the file is moved: where none is had, it looks at the path after each `checkpointDelay` instead.
    explicit Database(const std::string& file, std::chrono::milliseconds checkpointDelay = kCheckpointDelay,
        FolderWatch::Asked watch = FolderWatch::Asked::Watch);
    Database(const Database&) = delete;
    /// Writes all that was committed into the file that it has open, wherever that is now.
    ~Database();

    /// Runs one statement with "?" bound to `arguments`; each row of the result is a list of its columns.
    Value query(const char* sql, std::initializer_list<Value> arguments = {});
    /// Commits when `work` returns, rolls back when it throws. Throws rather than commit once the file or its log is
    /// no longer the one that was opened.
    void transaction(const std::function<void()>& work);
    /// A transaction that waits for nobody and throws nothing: whether it was committed.
    bool tryTransaction(const std::function<void()>& work);
    /// Writes all that the log holds into the file, so that the log starts again after the start's own changes of
    /// the tables: a start tells the state that a log was begun on by its list of tables too.
    void startTheLogAfresh();

    /// Once the file is held, before the library opens it and could drop or replay a log beside it that was not
    /// written for it: such a log is kept aside and said, and so is all that is kept beside the file. A log that was
    /// left at the path that the file had before a rename is taken beside it. Throws when a log cannot be kept aside.
    static void keepStrayLogAside(const std::string& path);

private:
    static constexpr int kBusyWaitMs = 2000;

    /// A file that the library holds open, and so keeps its inode, which no other file at its path then has.
    struct Opened {
        std::string path;
        int descriptor = -1; ///< of the file itself, not for reading it: to tell where it is now
        dev_t device = 0;
        ino_t inode = 0;
        bool isLost = false; ///< when last looked at
    };

    [[noreturn]] void fail() const;
    void failUnlessStillOpened();
    /// Looks whether each file is still at its path, saying in the log when that changes: what to throw when not.
    /// Given a connection that is in no transaction, it makes what was committed safe in a file that is found.
    std::optional<std::string> noticeLoss(sqlite3* connection);
    /// Once a file is no longer at its path: whether all that was committed is now where the log said it is.
    bool keepWhatIsCommitted(sqlite3* connection);
    /// Whether the copy written beside a deleted file is at its path now.
    bool putInPlace();
    /// A copy of the whole database beside its path, as `connection` reads it; none when it cannot be written.
    std::optional<std::string> writeOut(sqlite3* connection, const std::string& path);
    void keepOpened(const std::string& path);
    /// So that a start tells whether a log beside a file was written for it, and finds one left at its old path.
    void nameTheFileInside();
    void checkpointAtTheEnd();

    std::string file_;
    sqlite3* handle_ = nullptr;
    uint32_t commits_ = 0; ///< as the file's header counts them, each commit writing it into the log

    std::mutex watching_; // guards opened_, which requests and checkpoints both look at
    /// The database and its log, as the library resolved them; none in memory.
    std::vector<Opened> opened_;
    // Since a file was found lost, under watching_ as well: whether what was committed is safe and said where, and
    // whether the log at the path was emptied, so that nothing can replay it onto a file that stands there.
    bool isKept_ = false;
    bool isLogEmptied_ = false;
    bool isWriteOutFailing_ = false; ///< said once
    std::string writtenBeside_; ///< for the old path of a deleted file, once no log there could spoil it
    std::unique_ptr<Checkpoints> checkpoints_; ///< none in memory
    std::unique_ptr<FolderWatch> watch_; ///< of the database's folder, for a look at once when a name there changes
};

} // namespace vaq::server
