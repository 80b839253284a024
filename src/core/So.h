// The local store: the few things that the device remembers, written through at once, away from the frames. Never a
// password (see Secrets).
#pragma once

#include "base/Value.h"

namespace vaq {

class So {
public:
    static void save(const std::string& name, Value value);
    static void forget(const std::string& name);
    /// Missing when nothing is stored.
    static Value getValue(const std::string& name);
    static bool has(const std::string& name);
    /// Waits until what was saved is on the disk, for what must outlast a crash that comes right after; false when the
    /// file could not be written.
    static bool settle();
};

} // namespace vaq
