// Collects every caught error and content fault of the run. A test or tour that leaves one uncollected fails.
#pragma once

#include <string>
#include <vector>

namespace vaq::test {

void watchFaults();
/// The faults since the last call; a test that expects some takes them with this.
std::vector<std::string> takeFaults();

} // namespace vaq::test
