// How a local server is set up.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace vaq::server {

int64_t systemTime();
int64_t steadyTime();

struct Options {
    int port = 0; ///< 0 takes any free one
    /// A path, which may lead through links; ":memory:" keeps nothing past the process.
    std::string databaseFile = ":memory:";
    std::string contentFolder;
    uint64_t seed = 1;
    std::string veteran;
    /// Milliseconds since the epoch, for days and what is stored.
    std::function<int64_t()> clock = systemTime;
    /// Milliseconds that never go back, for waits that end within a run of the server.
    std::function<int64_t()> steadyClock = steadyTime;
    /// The weakest password hashing, so that a test's login takes no time.
    bool cheapHashes = false;
    /// Loopback peers send a whole request at once; one that has not within this time of its connection, however it
    /// trickles, is dropped and gives up its worker.
    std::chrono::milliseconds wholeRequestWithin{2000};
};

} // namespace vaq::server
