// What the client's main() runs once the window is open.
#pragma once

namespace vaq {

// Takes input, runs timers, I/O and animations, and draws when something changed; sleeps in between. Returns when the
// application exits.
void runMainLoop();

} // namespace vaq
