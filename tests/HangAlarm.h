// Ends a test that hangs beyond every wait's own guard with a line that names it, before the test runner's time-out
// would end it with no word of what hung.
#pragma once

namespace vaq::test {

/// Arms an alarm as each test starts and disarms it as it ends. An alarm is not inherited by a forked child, and a
/// child that runs a test of its own arms its own, so no thread is added beside a fork.
void alarmOnHangs();

} // namespace vaq::test
