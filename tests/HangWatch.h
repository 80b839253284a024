// Ends a test that outlives every guard against a hang with a line that names it, before the test runner's time-out
// ends it without a word: a wait that lacks a guard of its own is still told by the test that it holds up.
#pragma once

namespace vaq::test {

/// Call in the process that runs the tests, after runEachTestApart.
void watchForHangs();

} // namespace vaq::test
