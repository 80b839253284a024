// Logging in, registering, and the player's own record.
#include "server/frame/Names.h"
#include "server/model/Deeds.h"
#include "server/model/NewPlayer.h"
#include "server/model/Records.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

constexpr int kRegistered = 101;
constexpr int kNameTaken = 102;
constexpr int kWrongPassword = 105;
constexpr int kLoggedIn = 110;
constexpr int kLoginRefused = 111;
constexpr int kPublisherAccount = 113;
constexpr int kRefillPrices = 2701;
// The account service, which every login passes first, takes names of up to 64; the password field takes 1000.
constexpr int kLongestAccount = 64;
constexpr int kLongestPassword = 1000;
// A login goes on without it, so that a damaged one keeps the player out only of what counts deeds.
constexpr const char* kDeeds = "deeds";

// A name that looks like a taken one is refused with `lookAlike`: it is no spelling of that account's name.
Value admit(Call& call, int code, int lookAlike)
{
    const std::string& account = call.plainText("account", kLongestAccount, kLoginRefused);
    call.plainText("password", kLongestPassword, kLoginRefused);
    if (account.empty())
        throw Refusal(kLoginRefused);
    // Accounts made before names were held to the rule still log in.
    if (!call.hasAccount(account)) {
        const NameFault fault = nameFault(call.nameText("account", kLongestAccount, kLoginRefused));
        if (fault != NameFault::None)
            throw Refusal(nameRefusal(kLoginRefused, fault));
        if (call.looksLikeAccount(account))
            throw Refusal(nameRefusal(lookAlike, NameFault::LooksTaken));
    }
    const Call::SignIn outcome = call.signIn(account);
    if (outcome == Call::SignIn::Refused)
        throw Refusal(kWrongPassword);
    // The account waits after many wrong passwords in a row; a name that several accounts' names look like, and that
    // is none of them, cannot tell which it means.
    if (outcome == Call::SignIn::Waiting || outcome == Call::SignIn::Unclear)
        throw Refusal(kLoginRefused);
    if (outcome == Call::SignIn::Created)
        setUpNewPlayer(call);
    call.unlessOwnDamaged(kDeeds, [&] {
        if (deedsToday(call, Deed::kLoginDay) == 0)
            did(call, {Deed::kLoginDay});
    });

    // All else that the login answers is the role's: whether one is to be named, what the player is shown of it, its
    // unlocks and the guide's steps. A damaged one fails the login, which the player is told of in a box.
    const Role role(call);
    const std::string userId = std::to_string(call.playerId());
    const Value summary =
        Value::object({{"name", role.name()}, {"avatar", role.avatar()}, {"level", role.level()}, {"exp", role.exp()}});
    Value records = Value::array({
        record(code,
            {{"playerid", call.playerId()}, {"sessionid", call.session()}, {"zone", call.zone()},
                {"initinfo", role.initState()}, {"isTodayReceived", 0}, {"pinfo", summary}}),
        unlockRecord(call),
        guideRecord(call),
        record(kRefillPrices, {{"price_sp", kRefillPrice}, {"price_ep", kRefillPrice}, {"price_ap", kRefillPrice}}),
        record(kPublisherAccount,
            {{"info", Value::object({{"acc", call.account()}, {"zun_userid", userId}, {"vumlok_userid", userId}})}}),
    });
    OnLogin::run(call, records);
    return records;
}

Value login(Call& call)
{
    return admit(call, kLoggedIn, kLoginRefused);
}

Value registerAccount(Call& call)
{
    if (call.hasAccount(call.text("account")))
        throw Refusal(kNameTaken);
    return admit(call, kRegistered, kNameTaken);
}

Value getInfo(Call& call)
{
    return playerRecord(call, call.id("lastEventGet"));
}

const Method kLogin("account_login", {"account", "password", "platformId", "nickName"}, &login, Method::Access::Open);
const Method kRegister(
    "account_register", {"account", "password", "platform", "username"}, &registerAccount, Method::Access::Open);
const Method kGetInfo("player_getInfo", {"lastEventGet"}, &getInfo);

} // namespace
} // namespace vaq::server
