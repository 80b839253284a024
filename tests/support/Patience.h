// How long a test waits for what is sure to come before it takes it for a hang. No verdict rests on how fast the
// machine is that day: what is timed is compared with the same work in the same run, or by the order of events.
#pragma once

#include <chrono>

namespace vaq::test {

/// For a reply, a start or an end of a program, a thread's arrival: seconds at worst on a machine loaded several
/// times over under the sanitizers, so that only a hang reaches it. A test that meets a hang ends with its own message
/// after a few of these, well before the test runner's time-out (kRunnerTimeout) ends it without one.
constexpr std::chrono::seconds kHangPatience{60};
/// The test runner's time-out for one test (tests/CMakeLists.txt).
constexpr std::chrono::seconds kRunnerTimeout{600};

} // namespace vaq::test
