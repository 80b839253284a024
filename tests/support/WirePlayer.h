// A player who speaks to the local server directly, without a client: for server tests, and as the other player
// in a journey.
#pragma once

#include "server/World.h"

namespace vaq::test {

/// The account that starts at level 40.
constexpr const char* kVeteran = "veteran";
constexpr const char* kPassword = "open-sesame";

/// The built pack, the test's clock, a database in memory.
server::Options serverOptions();
/// The same, with the database as a file in `folder`, which each world made with them opens again.
server::Options serverOptionsIn(const std::string& folder);
/// Makes the account in a world on the options' file, which is closed again before this returns: the player's id.
int64_t playerMadeIn(const server::Options& options, const std::string& account);

/// The record with that code in a reply of one record or a list of them; missing when there is none.
Value recordOf(const Value& reply, int code);

/// A request as the client writes it: "method=name~argument~...&flag=1".
std::string wireQuery(const std::string& method, const std::vector<Value>& arguments, int flag);

class WirePlayer {
public:
    /// Logs in to that zone, which makes the account if it is new.
    WirePlayer(server::World& world, std::string account, const std::string& password = kPassword, int zone = 1);

    /// Sends a new request with the player's id and session in front of the arguments.
    Value send(const std::string& method, const std::vector<Value>& arguments = {});
    /// Sends the last request again, with the same flag.
    Value resend();
    void edit(const std::function<void(server::Call&)>& work) { world_.edit(account_, work, zone_); }

    Value loginReply;
    int64_t id = 0;
    std::string session;

private:
    Value request(const std::string& method, const std::vector<Value>& arguments);

    server::World& world_;
    std::string account_;
    int zone_;
    std::string lastQuery_;
    int flag_ = 1;
};

} // namespace vaq::test
