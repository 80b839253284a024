// The file system as the client sees it, and the one door through which every asset is read.
//
// A location is one of:
//   "assets/a.png"            relative to the application folder (the content pack)
//   "app-storage:/STORAGE"    relative to the application's storage folder
//   "file:///x/assets/a.png"  absolute, and inside the application or expansion folder
// Anything else, and anything that would leave its folder, reads as a missing file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vaq {

/// True for a name without a folder or a scheme in it. Test names that came from the server with this.
bool isBareFileName(std::string_view name);

/// True for a relative path that stays inside the folder it is appended to.
bool isContainedPath(std::string_view path);

class Files {
public:
    static constexpr std::string_view kStorageScheme = "app-storage:/";
    static constexpr std::string_view kFileScheme = "file://";

    /// Absolute paths.
    struct Folders {
        std::string application; ///< the content pack: that of the build tree, else <prefix>/share/vaq
        std::string storage; ///< $XDG_DATA_HOME/vaq; empty when neither it nor HOME is an absolute path
        std::string documents; ///< $XDG_STATE_HOME/vaq; the same
        std::string expansion; ///< empty until the expansion file is delivered
    };
    using ReadCallback = std::function<void(const std::optional<std::string>& bytes)>;
    /// Hands the bytes over, so that a large file is not copied.
    using TakeCallback = std::function<void(std::optional<std::string> bytes)>;

    /// May be changed before the application starts.
    static Folders& folders();

    /// The path on disk, or nothing for a location that is refused.
    static std::optional<std::string> resolve(std::string_view location);
    static bool exists(std::string_view location);
    static std::optional<std::string> read(std::string_view location);
    /// Always completes, and never inside this call.
    static void readAsync(std::string location, ReadCallback done);
    /// As readAsync, but reads on another thread, for files of a size that would hold a frame up: the pages of
    /// pictures. Counted as I/O under way until it completes; completions come in the order of the calls.
    static void readAside(std::string location, TakeCallback done);
    /// For tests, which hold reads under way to act meanwhile: runs on the reading thread before each read aside.
    /// Empty, as in play, reads go straight on.
    static void beforeReadingAside(std::function<void()> hook);

    /// These take paths on disk that the client built itself. Writing makes missing folders.
    static std::optional<std::string> readPath(const std::string& path);
    /// A crash leaves either the old content or the new. False, with errno saying why, when it fails.
    static bool replace(const std::string& path, std::string_view bytes);
    /// Told, on the thread that wrote, how a replacement went: 0 when it was made, else the error.
    using ReplacedCallback = std::function<void(int error)>;
    /// As replace, on a thread of its own, so that no frame waits for the disk. Replacements are made in the order
    /// asked; one that still waits is superseded by a later one for the same path, and its `done` with it. One that
    /// failed is tried once more as the process ends, when the disk may have room again.
    static void replaceAside(const std::string& path, std::string bytes, ReplacedCallback done = {});
    /// Whether the last replacement of `path` made aside failed.
    static bool failedReplacing(const std::string& path);
    /// Waits until every replacement asked for has been made. Reading a file replaced aside, and ending the process,
    /// wait for this.
    static void settleReplacements();
    /// Never through a symbolic link, nor waiting for a pipe without a reader: for logs.
    static bool append(const std::string& path, std::string_view bytes);
    /// Makes the folder when it is missing; false when it cannot be written to.
    static bool ensureWritableFolder(const std::string& path);
};

} // namespace vaq
