// The stand-in game server: HTTP on loopback, served from threads of its own until it is destroyed.
#pragma once

#include "server/Options.h"

#include <memory>

namespace vaq::server {

class World;

class LocalServer {
public:
    /// Throws with a plain message when the tables, the database or the port cannot be had.
    explicit LocalServer(Options options);
    ~LocalServer();

    int port() const;
    std::string zoneListUrl() const;
    std::string zoneUrl(int zone = 1) const;
    World& world();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vaq::server
