// The developers' trace output. It reaches standard error only when VAQ_TRACE is set in the environment.
#pragma once

#include "base/Signal.h"

namespace vaq {

class TraceOutput {
public:
    static void write(const std::string& line);
    static Signal<const std::string&>& written();
};

} // namespace vaq
