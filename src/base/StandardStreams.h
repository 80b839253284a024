// A program started with a standard stream closed would hand that number to the first file it opens, such as its
// connection to the display, and its next line of output would go there.
#pragma once

namespace vaq {

/// Opens each of standard input, output and error that is closed on /dev/null. Call first thing in main.
void openClosedStandardStreams();

} // namespace vaq
