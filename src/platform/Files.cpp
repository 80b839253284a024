#include "platform/Files.h"

#include "base/PackFolder.h"
#include "base/WorkerPool.h"
#include "platform/Loop.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vaq {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOwnerOnly = 0600;
// Enough for the pages of one screen to be read side by side.
constexpr int kReaders = 2;

using Reading = Pending<std::optional<std::string>>;

struct ReadAside {
    Reading bytes;
    Files::TakeCallback done;
};

std::deque<ReadAside>& readsAside()
{
    static std::deque<ReadAside> reads;
    return reads;
}

// Left in place when replaced, since a read may still be held in it: only tests set one, and few. No lock, so that a
// process forked while a read begins can still read.
std::atomic<const std::function<void()>*> readHook = nullptr;

// From the turn's poll; each completion is posted, as a reply's is.
void completeReadsAside()
{
    auto& reads = readsAside();
    while (!reads.empty() && reads.front().bytes.isReady()) {
        ReadAside read = std::move(reads.front());
        reads.pop_front();
        std::optional<std::string> bytes;
        try {
            bytes = read.bytes.take();
        } catch (const std::exception&) {
            // Out of memory, say: the file reads as missing, as any other failure to read it does.
        }
        Loop::endIo();
        Loop::post([done = std::move(read.done), bytes = std::move(bytes)]() mutable { done(std::move(bytes)); });
    }
}

// Empty where neither the setting nor HOME names a folder: one made at the root, or under whatever folder the
// client was started in, would be lost.
std::string userFolder(const char* variable, const char* underHome)
{
    if (const char* base = std::getenv(variable); base && base[0] == '/')
        return fs::path(base) / "vaq";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return fs::path(home) / underHome / "vaq";
    return "";
}

std::optional<std::string> inside(const std::string& folder, std::string_view path)
{
    if (folder.empty() || !isContainedPath(path))
        return std::nullopt;
    return (fs::path(folder) / path).string();
}

bool writeAll(const std::string& path, std::string_view bytes, int flags, bool flush)
{
    std::error_code ignored; // open() reports a folder that could not be made
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, kOwnerOnly);
    if (file < 0)
        return false;
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            break;
    }
    const bool complete = bytes.empty() && (!flush || ::fdatasync(file) == 0);
    return ::close(file) == 0 && complete;
}

} // namespace

bool isBareFileName(std::string_view name)
{
    return isContainedPath(name) && name != "." && name.find('/') == std::string_view::npos;
}

bool isContainedPath(std::string_view path)
{
    if (path.empty() || path.front() == '/')
        return false;
    for (const char c : path) {
        if (c == ':' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            return false;
    }
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

Files::Folders& Files::folders()
{
    static Folders folders{
        ownPackFolder(), userFolder("XDG_DATA_HOME", ".local/share"), userFolder("XDG_STATE_HOME", ".local/state"), ""};
    return folders;
}

std::optional<std::string> Files::resolve(std::string_view location)
{
    if (location.starts_with(kStorageScheme))
        return inside(folders().storage, location.substr(kStorageScheme.size()));
    if (!location.starts_with(kFileScheme))
        return inside(folders().application, location);

    location.remove_prefix(kFileScheme.size());
    for (const auto& folder : {folders().expansion, folders().application}) {
        const auto prefix = folder.ends_with('/') ? folder : folder + '/';
        if (!folder.empty() && location.starts_with(prefix))
            return inside(folder, location.substr(prefix.size()));
    }
    return std::nullopt;
}

bool Files::exists(std::string_view location)
{
    const auto path = resolve(location);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> Files::read(std::string_view location)
{
    const auto path = resolve(location);
    return path ? readPath(*path) : std::nullopt;
}

void Files::readAsync(std::string location, ReadCallback done)
{
    // Assets are small and local, so reading on the next turn of the loop is quicker than a thread, and repeatable.
    Loop::post([location = std::move(location), done = std::move(done)] { done(read(location)); });
}

void Files::readAside(std::string location, TakeCallback done)
{
    static WorkerPool readers(kReaders);
    static const bool polling = (Loop::polled().connect(&completeReadsAside), true);
    (void)polling;
    // Resolved here: the folders belong to this thread.
    auto path = resolve(location);
    Loop::beginIo();
    readsAside().push_back({Reading::run(readers,
                                [path = std::move(path)] {
                                    if (const auto* hook = readHook.load())
                                        (*hook)();
                                    return path ? readPath(*path) : std::nullopt;
                                }),
        std::move(done)});
}

void Files::beforeReadingAside(std::function<void()> hook)
{
    // Set from one thread only; a deque keeps its elements in place as it grows.
    static std::deque<std::function<void()>> kept;
    readHook = hook ? &kept.emplace_back(std::move(hook)) : nullptr;
}

std::optional<std::string> Files::readPath(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool Files::replace(const std::string& path, std::string_view bytes)
{
    const auto draft = path + "." + std::to_string(::getpid()) + ".new";
    if (writeAll(draft, bytes, O_TRUNC, true) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    const int error = errno; // for the caller, who may say why
    ::unlink(draft.c_str());
    errno = error;
    return false;
}

bool Files::append(const std::string& path, std::string_view bytes)
{
    return writeAll(path, bytes, O_APPEND | O_NOFOLLOW | O_NONBLOCK, false);
}

bool Files::ensureWritableFolder(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

} // namespace vaq
