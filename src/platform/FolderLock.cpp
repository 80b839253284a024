#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vaq {
namespace {
constexpr size_t kMostPidDigits = 20;

// The holder writes its id into the file only for a later run's message; the lock itself says who holds it.
pid_t holderOf(int file)
{
    char digits[kMostPidDigits + 1] = {};
    const ssize_t length = ::pread(file, digits, kMostPidDigits, 0);
    if (length <= 0)
        return 0;
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    return pid > 0 && end != digits && (*end == '\n' || *end == '\0') ? static_cast<pid_t>(pid) : 0;
}

FolderLock::Result unlockable(int error)
{
    return {.outcome = FolderLock::Outcome::Unlockable, .reason = std::strerror(error)};
}
} // namespace

FolderLock::Result FolderLock::holdForLife(const std::string& folder)
{
    const std::string path = folder + "/" + kFileName;
    // Close-on-exec, so that nothing the client starts holds it on. Not through a link, which someone else may have
    // put there: the id written below would replace what the file it points to holds, or make one where it points.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file < 0 && errno == ELOOP)
        return {.outcome = Outcome::Unlockable, .reason = path + " is a symbolic link, which is not followed"};
    if (file < 0)
        return unlockable(errno);
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const pid_t holder = holderOf(file);
        ::close(file);
        return error == EWOULDBLOCK ? Result{.outcome = Outcome::HeldByAnother, .holder = holder} : unlockable(error);
    }
    // Should this fail, the lock holds all the same: only a later run's message lacks the id.
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const bool isNamed =
        ::ftruncate(file, 0) == 0 && ::pwrite(file, pid.data(), pid.size(), 0) == std::ssize(pid);
    return {};
}

} // namespace vaq
