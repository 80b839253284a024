/*
 * Builds queries in the client's format, hands them straight to a World and parses the replies. A
 * WirePlayer logs in while it is constructed and takes its id and session from that reply; send()
 * puts both in front of later arguments. request() stores each query before resend() passes it on,
 * so a repeat is the same to the letter. The player holds a reference to its world, which must
 * outlive it.
 */
#include "tests/support/WirePlayer.h"

#include "base/Text.h"
#include "platform/Clock.h"
#include "tests/support/Folders.h"

namespace vaq::test {
namespace {
constexpr int kLoginAccepted = 110;
} // namespace

server::Options serverOptions()
{
    return {.contentFolder = packFolder(),
        .veteran = kVeteran,
        .clock = &Clock::epoch,
        .steadyClock = &Clock::now,
        .cheapHashes = true};
}

server::Options serverOptionsIn(const std::string& folder)
{
    server::Options options = serverOptions();
    options.databaseFile = folder + "/world.db";
    return options;
}

int64_t playerMadeIn(const server::Options& options, const std::string& account)
{
    server::World world(options);
    return WirePlayer(world, account).id;
}

Value recordOf(const Value& reply, int code)
{
    for (const Value& each : reply.isArray() ? reply.items() : Value::Items{reply}) {
        if (each["msg"].toInt() == code)
            return each;
    }
    return {};
}

// Method "buy" with the arguments 7 and "x" and the flag -1 gives "method=buy~7~x&flag=-1".
std::string wireQuery(const std::string& method, const std::vector<Value>& arguments, int flag)
{
    std::string query = "method=" + method;
    for (const Value& argument : arguments)
        query += "~" + percentEncode(argument.toText());
    return query + "&flag=" + std::to_string(flag);
}

WirePlayer::WirePlayer(server::World& world, std::string account, const std::string& password, int zone)
    : world_(world)
    , account_(std::move(account))
    , zone_(zone)
{
    loginReply = request("account_login", {account_, password, "yor5", ""});
    const Value accepted = recordOf(loginReply, kLoginAccepted);
    id = accepted["playerid"].toInt64();
    session = accepted["sessionid"].toText();
}

Value WirePlayer::send(const std::string& method, const std::vector<Value>& arguments)
{
    std::vector<Value> all{id, session};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return request(method, all);
}

Value WirePlayer::resend()
{
    return Value::parse(world_.answer(lastQuery_, zone_)).value();
}

Value WirePlayer::request(const std::string& method, const std::vector<Value>& arguments)
{
    // The sign changes with each new request: the login goes out with -1, the next request with 1.
    // Only resend() repeats a flag.
    flag_ = -flag_;
    lastQuery_ = wireQuery(method, arguments, flag_);
    return resend();
}

} // namespace vaq::test
