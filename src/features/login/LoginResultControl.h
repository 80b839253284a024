// The one handler of the game server's answer to a login of any kind.
#pragma once

#include "core/Parser.h"

namespace vaq {

class LoginResultControl : public Object {
public:
    static LoginResultControl& Instance();

    /// Runs when the next reply admits the player. Any reply uses it up, so it never serves another login.
    Callback successCallback;

    void loginCallback(const std::string& text);

    /// Starts the session from the record of a login or a registration, and closes the entry screens.
    static void admit(const Value& record);
    /// Passes the unlocks, the guide's progress and the refill prices on.
    static void handOver(const MsgTable& reply);

private:
    LoginResultControl();
    static void route();
    static void refuse(const std::string& reason);
    static void offerAnotherTry();
};

} // namespace vaq
