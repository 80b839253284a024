// How much memory this process holds at its most, for tests that bound what a peer may make the server take.
#pragma once

#include <cstddef>

namespace vaq::test {

/// The most this process has held resident since the peak was last reset.
size_t residentPeak();
/// False where the peak cannot be reset, so that a growth cannot be measured.
bool resetResidentPeak();

} // namespace vaq::test
