// The local server's HTTP: one request a connection, which has to arrive whole within a deadline and a bound on
// its size, so that no peer can take the workers or the memory from the others.
#pragma once

#include <chrono>
#include <httplib.h>

namespace vaq::server {

class Http final : public httplib::Server {
public:
    /// A request that has not come whole within `wholeRequestWithin` of its connection is dropped.
    explicit Http(std::chrono::milliseconds wholeRequestWithin);

    /// After binding: the library's own backlog of 5 drops a burst of connections, which then wait a second to try
    /// again.
    bool deepenBacklog();

private:
    bool process_and_close_socket(socket_t socket) override;

    const std::chrono::milliseconds wholeRequestWithin_;
};

} // namespace vaq::server
