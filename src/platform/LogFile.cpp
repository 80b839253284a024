#include "platform/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vaq {
namespace {
constexpr mode_t kOwnerOnly = 0600;
// The part before the one being written.
constexpr const char* kPartSuffix = ".1";
} // namespace

LogFile::LogFile(std::string path, size_t partBytes)
    : path_(std::move(path))
    , partBytes_(partBytes)
{
    std::error_code ignored; // open() reports a folder that could not be made
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    keepRunBefore();
    // Where the file of the run before could not be kept, this run's lines follow it rather than erase it.
    open(false);
}

LogFile::~LogFile()
{
    if (file_ >= 0)
        ::close(file_);
}

void LogFile::keepRunBefore()
{
    struct stat found {};
    if (::lstat(path_.c_str(), &found) != 0)
        return;
    if (S_ISLNK(found.st_mode)) {
        // Renamed, the link itself moves: what it points to is neither read nor written.
        const std::string aside = path_ + std::string(kLinkSuffix);
        const bool moved = std::rename(path_.c_str(), aside.c_str()) == 0;
        notice_ = moved ? fmt::format("the log {} was a symbolic link, which is not followed: it is kept as {}, and "
                                      "the log starts anew",
                      path_, aside)
                        : fmt::format("the log {} is a symbolic link, which is not followed, and it cannot be set "
                                      "aside ({}): there is no log",
                            path_, std::strerror(errno));
    } else if (S_ISREG(found.st_mode)) {
        const std::string previous = path_ + std::string(kPreviousSuffix);
        std::rename(path_.c_str(), previous.c_str());
        // The run before's earlier part goes with it, before this run turns over onto it; none is left from a run
        // before that.
        if (std::rename((path_ + kPartSuffix).c_str(), (previous + kPartSuffix).c_str()) != 0)
            ::unlink((previous + kPartSuffix).c_str());
    }
}

void LogFile::open(bool anew)
{
    // Not through a link, and not waiting for a reader should a pipe stand there.
    file_ = ::open(path_.c_str(),
        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (anew ? O_TRUNC : 0), kOwnerOnly);
    size_ = 0;
    struct stat opened {};
    if (file_ >= 0 && (::fstat(file_, &opened) != 0 || !S_ISREG(opened.st_mode))) {
        ::close(file_);
        file_ = -1;
        errno = EINVAL;
    } else if (file_ >= 0) {
        size_ = static_cast<size_t>(opened.st_size);
    }
}

void LogFile::write(std::string_view lines)
{
    if (file_ < 0)
        return;
    if (size_ > 0 && size_ + lines.size() > partBytes_) {
        ::close(file_);
        std::rename(path_.c_str(), (path_ + kPartSuffix).c_str());
        open(true);
        if (file_ < 0)
            return;
    }
    // Not through a buffer of the process's: what the kernel has is on disk even after a crash.
    while (!lines.empty()) {
        const auto written = ::write(file_, lines.data(), lines.size());
        if (written > 0) {
            lines.remove_prefix(static_cast<size_t>(written));
            size_ += static_cast<size_t>(written);
        } else if (errno != EINTR) {
            return; // a full disk: the lines are lost, not the game
        }
    }
}

void LogFile::sync()
{
    if (file_ >= 0)
        ::fdatasync(file_);
}

} // namespace vaq
