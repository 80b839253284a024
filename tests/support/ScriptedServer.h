// A game server that says exactly what a test tells it to, over real HTTP on loopback, and records what it was asked.
// It has no thread: it is served by the turns of the Loop.
#pragma once

#include "base/Signal.h"

#include <deque>
#include <map>
#include <vector>

namespace vaq::server {
class World;
}

namespace vaq::test {

/// The processor time that the calling thread has used, in milliseconds.
double threadCpuMs();

class ScriptedServer : public Object {
public:
    struct Request {
        std::string query; ///< as it travelled
        std::string method;
        std::vector<std::string> arguments; ///< decoded; the player's id and session come first
        int flag = 0;
        std::string body; ///< of a POST
    };

    ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ~ScriptedServer() override;

    /// Serves as the game server's address and as the zone list's, whose one zone is this server again.
    std::string url() const;

    /// The standing reply of a method.
    void reply(const std::string& method, std::string text);
    // Each of these serves one request, in the order they were given and ahead of the standing reply.
    void replyOnce(const std::string& method, std::string text, int httpStatus = 200);
    /// Says nothing until `release`. The test's clock does not wait for a stalled request.
    void stallOnce(const std::string& method);
    /// Closes the connection without a word.
    void dropOnce(const std::string& method);
    /// Lets the world act on the request, then closes the connection: a reply that got lost.
    void loseReplyOnce(const std::string& method);
    /// Answers the stalled requests that the client still waits for.
    void release(const std::string& text);

    /// Methods without a script go to this zone of the world; without one they get "{}".
    void forwardTo(server::World& world, int zone = 1)
    {
        world_ = &world;
        zone_ = zone;
    }

    /// Hears of each request before its script is looked up, and so may still script it.
    Signal<const Request&> received;

    const std::vector<Request>& requests() const { return requests_; }
    /// For long play, whose log of requests would grow without end.
    void forgetRequests() { std::vector<Request>().swap(requests_); }
    /// Wall time spent on the server's side, which a measure of the client leaves out.
    double servingMs() const { return servingMs_; }
    /// The calling thread's processor time spent on the server's side, which a machine under load does not stretch.
    double servingCpuMs() const { return servingCpuMs_; }
    std::vector<Request> requestsOf(const std::string& method) const;

private:
    struct Step {
        enum Kind { Answer, Stall, Drop, Lose } kind;
        std::string text;
        int httpStatus = 200;
    };
    struct Connection {
        int socket;
        std::string received;
        std::string toSend;
        enum { Reading, Stalled, Writing, Done } state = Reading;
    };

    void poll();
    void read(Connection& connection);
    void serve(Connection& connection, const Request& request);
    Step stepFor(const Request& request);
    static void answer(Connection& connection, const std::string& text, int httpStatus);
    static void write(Connection& connection);

    int listener_;
    int port_ = 0;
    std::vector<Connection> connections_;
    std::map<std::string, std::string> standing_;
    std::map<std::string, std::deque<Step>> script_;
    std::vector<Request> requests_;
    server::World* world_ = nullptr;
    int zone_ = 1;
    double servingMs_ = 0;
    double servingCpuMs_ = 0;
};

} // namespace vaq::test
