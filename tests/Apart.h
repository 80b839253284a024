// Runs each test in a child process of its own when a run selects several, since the client's state is static: a
// test that boots it leaves it booted, and the next would fail or crash. CTest names one test a run, which runs here.
#pragma once

namespace vaq::test {

/// Call after testing::InitGoogleTest. Returns in a process that is to run its own tests: one that selects at most
/// one, one that lists them, or a child given its one test. Otherwise runs each selected test in a child, one after
/// another, prints the tally of the whole run and ends the process, failing if any child failed.
void runEachTestApart();

} // namespace vaq::test
