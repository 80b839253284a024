// A controller that logs in and registers directly at the game server. Editions build theirs on it.
#pragma once

#include "core/DefaultController.h"

namespace vaq {

class CommonController : public DefaultController {
public:
    void login(const Reply& callback, const std::string& account, const std::string& password,
        const std::string& platformId = "") override;
    /// The fourth argument travels as the user name.
    void regist(const Reply& callback, const std::string& account, const std::string& password,
        const std::string& platformId = "") override;
    void setGameServerId(const std::string& id) override { gameserverid = id; }
    std::string gameServerId() const override { return gameserverid; }

protected:
    /// The edition's platform word.
    std::string platformID;
    std::string gameserverid;
};

} // namespace vaq
