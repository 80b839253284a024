/*
 * Passes trace lines to the listeners of one shared signal, and optionally to standard error.
 */
#include "platform/TraceOutput.h"

#include <cstdio>
#include <cstdlib>

namespace vaq {

void TraceOutput::write(const std::string& line)
{
    // Read once, at the first write; later changes go unnoticed.
    static const bool printed = std::getenv("VAQ_TRACE") != nullptr;
    if (printed)
        std::fprintf(stderr, "%s\n", line.c_str());
    written().emit(line);
}

Signal<const std::string&>& TraceOutput::written()
{
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace vaq
