// Measures what the display list costs, and prints `name value` lines.
#pragma once

namespace vaq::test {

// The process's exit code.
int runBench();

} // namespace vaq::test
