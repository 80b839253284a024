#include "server/frame/Hold.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace vaq::server {
namespace {
constexpr const char* kBeside = "-lock";
constexpr const char* kInMemory = ":memory:";
constexpr size_t kLongestPid = 32;

// What the holder wrote into the file once it held it; 0 before it has.
long holderOf(int descriptor)
{
    char text[kLongestPid + 1] = {};
    if (pread(descriptor, text, kLongestPid, 0) <= 0)
        return 0;
    return std::strtol(text, nullptr, 10);
}
} // namespace

DatabaseHold::DatabaseHold(const std::string& databaseFile)
{
    if (databaseFile.empty() || databaseFile == kInMemory)
        return;
    const std::string file = databaseFile + kBeside;
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0 && errno == EACCES) // another's file, which locks as well, though it takes no number
        descriptor_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw std::runtime_error(fmt::format("{}: cannot be opened: {}", file, std::strerror(errno)));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const long holder = error == EWOULDBLOCK ? holderOf(descriptor_) : 0;
        close(descriptor_);
        if (error != EWOULDBLOCK)
            throw std::runtime_error(fmt::format("{}: cannot be locked: {}", file, std::strerror(error)));
        throw std::runtime_error(holder > 0
                ? fmt::format("the database {} is in use by another server (process {})", databaseFile, holder)
                : fmt::format("the database {} is in use by another server", databaseFile));
    }
    const std::string pid = fmt::format("{}\n", getpid());
    // Should it fail, a server refused would only not name this one.
    [[maybe_unused]] const bool isNamed =
        ftruncate(descriptor_, 0) == 0 && pwrite(descriptor_, pid.data(), pid.size(), 0) == std::ssize(pid);
}

DatabaseHold::~DatabaseHold()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace vaq::server
