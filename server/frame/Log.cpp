#include "server/frame/Log.h"

#include <cstdio>

namespace vaq::server {

// Not fmt::print, which throws when the write fails.
void writeLogLine(const std::string& line)
{
    const std::string whole = "vaq-server: " + line + "\n";
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

} // namespace vaq::server
