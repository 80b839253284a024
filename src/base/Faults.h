// Where caught errors and flaws of the content go. The game logs them and carries on; a test fails on them.
#pragma once

#include "base/Signal.h"

#include <string>

namespace vaq {

class Faults {
public:
    enum class Kind {
        Caught, ///< an exception that reached a guard
        Content, ///< a missing text, picture or the like
    };

    static Signal<Kind, const std::string&>& reported();

    static void caught(const std::string& message);
    static void content(const std::string& message);

    /// Runs `work`; an exception is reported as "<context>:<what>". Answers whether it ran to its end.
    static bool guard(std::string_view context, const Callback& work);
};

/// Flushes and ends the process without running static destructors: the client's state lives for the whole run.
/// Work that must not be lost, such as files still being written, ends first; a sanitizer build then looks for leaks.
[[noreturn]] void endProcess(int exitCode);
/// Called by endProcess, in the order registered.
void beforeEndProcess(void (*finish)());

} // namespace vaq
