// The one handler of the game server's answer to a login of any kind.
#pragma once

#include "core/Parser.h"

namespace vaq {

class LoginResultControl : public Object {
public:
    static LoginResultControl& Instance();

    /// Runs each time a login of the account panel admits the player; it is never cleared, so one set before a
    /// refused login still runs at the next success. Logins of other kinds do not run it: it remembers the texts of the
    /// account panel, which a Facebook login after an account login would store for the wrong account.
    Callback successCallback;

    /// Handles the reply to a login of another kind than the account panel's, or to a registration.
    void loginCallback(const std::string& text);
    /// Handles the reply to a login of the account panel.
    void accountLoginCallback(const std::string& text);

    /// Starts the session from the record of a login or a registration, and closes the entry screens.
    static void admit(const Value& record);
    /// Passes the unlocks, the guide's progress and the refill prices on.
    static void handOver(const MsgTable& reply);

private:
    LoginResultControl();
    void handle(const std::string& text, bool byAccountPanel);
    static void route();
    static void refuse(const std::string& reason);
    static void offerAnotherTry();
};

} // namespace vaq
