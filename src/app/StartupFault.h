// A fault met as the client starts, said where its player looks: a start from the desktop has no terminal to read
// standard error on.
#pragma once

#include <string>

namespace vaq {

/// Says the line on standard error and in the client's log and, where a desktop is there, in its box until that is
/// dismissed. Answers whether the box was shown. Writes that fail, as on a full disk, are let go: there is nowhere
/// else to say them.
bool sayStartupFault(const std::string& line);

} // namespace vaq
