/*
 * Turns inotify events on a file's folder into calls of a callback, on a thread that sleeps in
 * poll until a name changes or the destructor closes the pipe.
 */
#include "server/frame/FolderWatch.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace vaq::server {
namespace {
// Names that come or go, not writes: the log is written to with every commit.
constexpr uint32_t kChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr size_t kEventBytes = 4096;
} // namespace

FolderWatch::FolderWatch(const std::string& file, std::function<void()> changed, Asked asked)
    : changed_(std::move(changed))
{
    // With None no system call runs to set errno, so the fault then reads as when inotify_init1
    // finds no instance left.
    errno = EMFILE;
    watch_ = asked == Asked::Watch ? inotify_init1(IN_NONBLOCK | IN_CLOEXEC) : -1;
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (watch_ < 0 || inotify_add_watch(watch_, folder.empty() ? "." : folder.c_str(), kChanges) < 0
        || pipe2(stop_, O_CLOEXEC) != 0) {
        // Taken before close, which may change errno.
        fault_ = std::strerror(errno);
        if (watch_ >= 0)
            close(watch_);
        watch_ = -1;
        return;
    }
    thread_ = std::thread([this] { run(); });
}

FolderWatch::~FolderWatch()
{
    if (watch_ < 0)
        return;
    // This raises POLLHUP at stop_[0], which poll reports unasked; the descriptors that the thread
    // polls stay open until it is joined.
    close(stop_[1]);
    thread_.join();
    close(stop_[0]);
    close(watch_);
}

void FolderWatch::run()
{
    std::array<pollfd, 2> waits = {
        {{.fd = watch_, .events = POLLIN, .revents = 0}, {.fd = stop_[0], .events = POLLIN, .revents = 0}}};
    alignas(inotify_event) std::array<char, kEventBytes> events{};
    while (poll(waits.data(), waits.size(), -1) >= 0 || errno == EINTR) {
        if (waits[1].revents != 0)
            return;
        if ((waits[0].revents & POLLIN) == 0)
            continue;
        // The descriptor does not block, so the loop ends once the queue is empty: ten renames
        // queued together make one call.
        while (read(watch_, events.data(), events.size()) > 0) { // all that came, for one look
        }
        changed_();
    }
}

} // namespace vaq::server
