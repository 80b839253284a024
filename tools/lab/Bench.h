// Measures what the client costs, and prints `name value` lines.
#pragma once

#include <string>
#include <vector>

namespace vaq::test {

// The process's exit code. `--quick` shortens the soak; `--child bare|start` is how the bench starts itself.
int runBench(std::vector<std::string> words);

} // namespace vaq::test
