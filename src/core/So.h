// The local store: the few things that the device remembers, written through at once. Never a password (see Secrets).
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
};

} // namespace vaq
