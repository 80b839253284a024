// Says where an asset is read from: the pack, application storage (updated files) or the expansion folder.
#pragma once

#include "base/Ref.h"

namespace vaq {

class FilePathHelper {
public:
    /// Called once the list of stored files has been read, or found missing.
    static inline Callback onReady;
    static void init();

    /// The location (see Files) of a path relative to the pack. A path that is absolute, names a scheme or
    /// climbs out with ".." gives the empty location, which reads as a missing file.
    static std::string getPath(const std::string& path);
};

} // namespace vaq
