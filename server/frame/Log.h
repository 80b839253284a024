// The server's log, its standard error. A line that cannot be written, as when the disk is full or past a limit on
// the size of files, is lost, and never fails what was being done.
#pragma once

#include <fmt/format.h>

namespace vaq::server {

void writeLogLine(const std::string& line);

/// One line, after "vaq-server: ".
template <typename... Arguments>
void writeLog(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    writeLogLine(fmt::format(format, std::forward<Arguments>(arguments)...));
}

} // namespace vaq::server
