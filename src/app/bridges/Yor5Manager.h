// The publisher login: the account service checks the account first, and only then is the game server asked.
#pragma once

#include "base/Signal.h"
#include "core/Reply.h"

namespace vaq {

class Yor5Manager : public Object {
public:
    static constexpr const char* kPlatform = "yor5";

    static Yor5Manager& Instance();

    /// The account service answered: true when it accepted the account.
    Signal<bool> answered;

    /// `callBack` gets the game server's reply; it is not called when the account service refuses.
    void Yor5userLogin(
        const std::string& account, const std::string& password, const Reply& callBack, bool isfb = false);
    void callBackYor5Login(const std::string& result);

private:
    Yor5Manager() = default;

    std::string account_;
    std::string password_;
    Reply loginCallback_;
};

} // namespace vaq
