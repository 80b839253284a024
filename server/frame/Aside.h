// A worker that waits for its turn at something scarce, rather than for its peer.
#pragma once

namespace vaq::server {

/// While one is held on a worker's thread, its pool may start another worker in its place, so that the connections
/// behind it are served meanwhile. On any other thread it does nothing.
class WaitingAside {
public:
    WaitingAside();
    WaitingAside(const WaitingAside&) = delete;
    WaitingAside& operator=(const WaitingAside&) = delete;
    ~WaitingAside();

private:
    void* pool_;
};

} // namespace vaq::server
