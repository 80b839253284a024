/*
 * Turns a method and its arguments into an HTTP request to a running server and parses the reply.
 * The constructor logs in first and keeps the id and session that later requests carry. Each
 * request uses an HTTP client of its own.
 */
#include "tests/support/LoopbackPlayer.h"

#include <atomic>
#include <httplib.h>

namespace vaq::test {
namespace {
constexpr int kLoginAccepted = 110;
constexpr const char* kHost = "127.0.0.1";
constexpr const char* kZonePath = "/zone1/qeb_server/main.php?";

// Flags only need to differ from a session's last request, so one count serves every player.
int nextFlag()
{
    // Atomic, so that players on different threads never get the same flag; the first is 1.
    static std::atomic<int> count = 0;
    return ++count;
}
} // namespace

std::optional<Value> askOverLoopback(const server::LocalServer& server, const std::string& method,
    const std::vector<Value>& arguments, std::chrono::milliseconds within)
{
    return askExactly(server, wireQuery(method, arguments, nextFlag()), within);
}

std::optional<Value> askExactly(
    const server::LocalServer& server, const std::string& query, std::chrono::milliseconds within)
{
    httplib::Client client(kHost, server.port());
    client.set_url_encode(false); // the query is encoded already, as the client sends it
    // The limit holds for connecting, reading and writing separately, so the whole may take longer
    // than `within`.
    client.set_connection_timeout(within);
    client.set_read_timeout(within);
    client.set_write_timeout(within);
    const httplib::Result reply = client.Get(kZonePath + query);
    if (!reply || reply->status != 200)
        return std::nullopt;
    return Value::parse(reply->body);
}

// Keeps a reference to the server, which must outlive the player. With no reply, `loginReply` is a
// default Value.
LoopbackPlayer::LoopbackPlayer(const server::LocalServer& server, std::string account, const std::string& password)
    : server_(server)
{
    loginReply = askOverLoopback(server, "account_login", {account, password, "yor5", ""}).value_or(Value());
    const Value accepted = recordOf(loginReply, kLoginAccepted);
    id = accepted["playerid"].toInt64();
    session = accepted["sessionid"].toText();
}

std::optional<Value> LoopbackPlayer::send(const std::string& method, const std::vector<Value>& arguments)
{
    std::vector<Value> all{id, session};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return askOverLoopback(server_, method, all);
}

} // namespace vaq::test
