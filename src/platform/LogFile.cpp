#include "platform/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace vaq {
namespace {
constexpr mode_t kOwnerOnly = 0600;
} // namespace

LogFile::LogFile(std::string path, size_t partBytes)
    : path_(std::move(path))
    , partBytes_(partBytes)
{
    std::error_code ignored; // open() reports a folder that could not be made
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    open();
}

LogFile::~LogFile()
{
    if (file_ >= 0)
        ::close(file_);
}

void LogFile::open()
{
    file_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_TRUNC, kOwnerOnly);
    size_ = 0;
}

void LogFile::write(std::string_view lines)
{
    if (file_ < 0)
        return;
    if (size_ > 0 && size_ + lines.size() > partBytes_) {
        ::close(file_);
        std::rename(path_.c_str(), (path_ + ".1").c_str());
        open();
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
