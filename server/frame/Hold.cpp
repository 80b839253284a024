#include "server/frame/Hold.h"

#include "server/frame/Database.h"
#include "server/frame/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vaq::server {
namespace {
using namespace std::chrono_literals;

constexpr const char* kInMemory = ":memory:";
constexpr mode_t kNewFileMode = 0644; // as the library makes one
// The holder's process is told by where it put a shared lock of one byte, past SQLite's own byte-range locks (from
// 1 GiB): the whole-file lock that holds the database carries no process. It is a lock of the open file, since
// SQLite, letting go of all of its own, unlocks the whole file for the process.
constexpr off_t kLabelBase = off_t{1} << 40;
constexpr off_t kLabelRange = off_t{1} << 32; // beyond the largest process id
// Each SQLite connection to a database holds a shared lock on this byte of its shared memory beside it, and on this
// range of the database file itself, while it is open.
constexpr const char* kSharedBeside = "-shm";
constexpr off_t kConnectionByte = 128;
constexpr off_t kFileLocksFrom = off_t{1} << 30;
constexpr off_t kFileLocksSize = 512;
// A holder labels the file just after it has locked it.
constexpr auto kLabelPatience = 200ms;
constexpr auto kLabelPoll = 10ms;

// The build before held a database by a lock (flock) on this file beside it, by the path that it was given, and
// wrote its process into it. Held here too, either build started second is refused.
constexpr const char* kOldLockBeside = "-lock";
constexpr int kOldLockTries = 3; // for a file deleted between failing to make it and opening it
constexpr size_t kLongestPid = 32;
constexpr const char* kOldServersLetIn = "a server of the build before started on this database is not refused";

using FileId = std::pair<dev_t, ino_t>;

// The files that this process holds. Closing any descriptor of a file drops every byte-range lock that the
// process has on it, SQLite's among them, so a second hold here is refused before it opens the file.
std::mutex gHeldMutex;
std::set<FileId> gHeld;

std::runtime_error inUse(const std::string& databaseFile, pid_t holder)
{
    return std::runtime_error(holder > 0
            ? fmt::format("the database {} is in use by another server (process {})", databaseFile, holder)
            : fmt::format("the database {} is in use by another server", databaseFile));
}

struct flock byteRange(short type, off_t from, off_t size)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = from;
    range.l_len = size;
    return range;
}

// The process whose label is on the file; 0 when none is there within a moment.
pid_t holderOf(int descriptor)
{
    const auto deadline = std::chrono::steady_clock::now() + kLabelPatience;
    for (;;) {
        struct flock asked = byteRange(F_WRLCK, kLabelBase, kLabelRange);
        if (fcntl(descriptor, F_OFD_GETLK, &asked) != 0)
            return 0;
        if (asked.l_type != F_UNLCK)
            return static_cast<pid_t>(asked.l_start - kLabelBase);
        if (std::chrono::steady_clock::now() >= deadline)
            return 0;
        std::this_thread::sleep_for(kLabelPoll);
    }
}

// The process with a lock that a write lock on that range of the file would meet; nothing when none has one.
std::optional<pid_t> lockerOf(int descriptor, off_t from, off_t size)
{
    struct flock asked = byteRange(F_WRLCK, from, size);
    if (fcntl(descriptor, F_GETLK, &asked) != 0 || asked.l_type == F_UNLCK)
        return std::nullopt;
    return asked.l_pid;
}

// The process whose SQLite still has the shared memory beside the database open, while no connection has this file
// open: a server whose file was deleted or replaced under it, and whose log a new file there would take for its own.
std::optional<pid_t> userOfAnother(const std::string& databaseFile, int held)
{
    // The library names the files beside the database from its real path.
    const std::unique_ptr<char, decltype(&free)> real(realpath(databaseFile.c_str(), nullptr), free);
    if (real == nullptr || lockerOf(held, kFileLocksFrom, kFileLocksSize))
        return std::nullopt;
    const std::string shared = real.get() + std::string(kSharedBeside);
    const int descriptor = open(shared.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return std::nullopt;
    struct stat found {};
    const std::optional<pid_t> user = fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode)
        ? lockerOf(descriptor, kConnectionByte, 1)
        : std::nullopt;
    close(descriptor);
    return user;
}

// What the build before wrote into its lock file; 0 when nothing, as before it has.
pid_t writerOf(int descriptor)
{
    char text[kLongestPid + 1] = {};
    if (pread(descriptor, text, kLongestPid, 0) <= 0)
        return 0;
    const long pid = std::strtol(text, nullptr, 10);
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

// The file held, made when it is not there and written only then; not through a link, which someone else may have
// put there, to a file of theirs or to none. -1, said in the log, when it cannot be held, and not said when it is the
// file that `held` has open already. Throws when another holds it.
int holdOldLock(const std::string& databaseFile, int held = -1)
{
    constexpr int kEither = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const std::string file = databaseFile + kOldLockBeside;
    int descriptor = -1;
    bool isMade = false;
    for (int tries = 0; descriptor < 0 && tries < kOldLockTries; ++tries) {
        descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | kEither, kNewFileMode);
        isMade = descriptor >= 0;
        if (!isMade && errno == EEXIST)
            descriptor = open(file.c_str(), O_RDONLY | kEither);
        if (descriptor < 0 && errno != ENOENT)
            break;
    }
    if (descriptor < 0) {
        const int error = errno;
        if (error == ELOOP)
            writeLog("{} is a link, which is left alone: {}", file, kOldServersLetIn);
        else
            writeLog("{} cannot be opened: {}: {}", file, std::strerror(error), kOldServersLetIn);
        return -1;
    }
    struct stat found {};
    struct stat heldFound {};
    if (held >= 0 && fstat(held, &heldFound) == 0 && fstat(descriptor, &found) == 0 && heldFound.st_dev == found.st_dev
        && heldFound.st_ino == found.st_ino) {
        close(descriptor); // a second lock of the process's own would meet the first
        return -1;
    }
    if (fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
        close(descriptor);
        writeLog("{} is not a regular file, which is left alone: {}", file, kOldServersLetIn);
        return -1;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const pid_t holder = error == EWOULDBLOCK ? writerOf(descriptor) : 0;
        close(descriptor);
        if (error == EWOULDBLOCK)
            throw inUse(databaseFile, holder);
        writeLog("{} cannot be locked: {}: {}", file, std::strerror(error), kOldServersLetIn);
        return -1;
    }
    if (isMade) {
        // Should it fail, a server of the build before refused would only not name this one.
        const std::string pid = fmt::format("{}\n", getpid());
        [[maybe_unused]] const bool isNamed = pwrite(descriptor, pid.data(), pid.size(), 0) == std::ssize(pid);
    }
    return descriptor;
}

// Whether both paths name one entry of a folder, a link as itself.
bool isSameEntry(const std::string& one, const std::string& other)
{
    struct stat first {};
    struct stat second {};
    return lstat(one.c_str(), &first) == 0 && lstat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

bool label(int descriptor)
{
    struct flock lock = byteRange(F_RDLCK, kLabelBase + getpid(), 1);
    return fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}
} // namespace

DatabaseHold::DatabaseHold(const std::string& databaseFile)
{
    if (databaseFile.empty() || databaseFile == kInMemory)
        return;
    const std::lock_guard lock(gHeldMutex);
    struct stat found {};
    if (stat(databaseFile.c_str(), &found) == 0 && gHeld.contains({found.st_dev, found.st_ino}))
        throw inUse(databaseFile, getpid());

    // Not blocking, should it be a FIFO or a device; a link is followed, as the library follows it.
    descriptor_ = open(databaseFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, kNewFileMode);
    if (descriptor_ < 0)
        throw std::runtime_error(fmt::format("{}: cannot be opened: {}", databaseFile, std::strerror(errno)));
    const auto fail = [&](const std::runtime_error& error) {
        close(descriptor_);
        descriptor_ = -1;
        return error;
    };
    if (fstat(descriptor_, &found) != 0)
        throw fail(std::runtime_error(fmt::format("{}: cannot be looked at: {}", databaseFile, std::strerror(errno))));
    if (!S_ISREG(found.st_mode))
        throw fail(std::runtime_error(databaseFile + ": not a regular file"));
    if (gHeld.contains({found.st_dev, found.st_ino})) // put there since it was looked at
        throw fail(inUse(databaseFile, getpid()));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK)
            throw fail(std::runtime_error(fmt::format("{}: cannot be locked: {}", databaseFile, std::strerror(error))));
        throw fail(inUse(databaseFile, holderOf(descriptor_)));
    }
    if (const std::optional<pid_t> user = userOfAnother(databaseFile, descriptor_))
        throw fail(inUse(databaseFile, *user));
    // By the path given, and by the real one, which a server of the build before was most often given.
    const std::unique_ptr<char, decltype(&free)> real(realpath(databaseFile.c_str(), nullptr), free);
    try {
        oldLock_ = holdOldLock(databaseFile);
        if (real != nullptr && !isSameEntry(databaseFile + kOldLockBeside, real.get() + std::string(kOldLockBeside)))
            oldLockByRealPath_ = holdOldLock(real.get(), oldLock_);
    } catch (const std::runtime_error& error) {
        if (oldLock_ >= 0)
            close(oldLock_);
        oldLock_ = -1;
        throw fail(error);
    }
    // Should it fail, a server refused would only not name this one.
    try {
        Database::keepStrayLogAside(real != nullptr ? real.get() : databaseFile);
    } catch (const std::runtime_error& error) {
        for (int* each : {&oldLock_, &oldLockByRealPath_}) {
            if (*each >= 0)
                close(*each);
            *each = -1;
        }
        throw fail(error);
    }
    [[maybe_unused]] const bool isLabelled = label(descriptor_);
    device_ = found.st_dev;
    inode_ = found.st_ino;
    gHeld.insert({device_, inode_});
}

// After the library has closed the database, whose locks this descriptor's closing would drop.
DatabaseHold::~DatabaseHold()
{
    if (descriptor_ < 0)
        return;
    const std::lock_guard lock(gHeldMutex);
    gHeld.erase({device_, inode_});
    for (const int each : {oldLock_, oldLockByRealPath_}) {
        if (each >= 0)
            close(each);
    }
    close(descriptor_);
}

} // namespace vaq::server
