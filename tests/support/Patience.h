// How long a test waits for what is sure to come before it takes it for a hang. No verdict rests on how fast the
// machine is that day: what is timed is compared with the same work in the same run, or by the order of events.
#pragma once

#include <chrono>

namespace vaq::test {

/// For a reply, a start or an end of a program, a thread's arrival: seconds at worst on a machine loaded several
/// times over under the sanitizers, so that only a hang reaches it.
constexpr std::chrono::seconds kHangPatience{120};

} // namespace vaq::test
