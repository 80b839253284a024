/*
 * Serves HTTP on a loopback port from the event loop: a turn accepts, reads, chooses an answer and
 * writes without waiting for the client. A connection goes from Reading to Writing and Done,
 * straight to Done, or stays Stalled until it is released or given up. The answer is the next
 * scripted step for the method, else its standing reply, else what the attached world says. A
 * stalled request is taken out of the Loop's count of I/O, so each way out of that state has to
 * put it back with beginIo.
 */
#include "tests/support/ScriptedServer.h"

#include "base/Text.h"
#include "platform/Loop.h"
#include "server/World.h"

#include <arpa/inet.h>
#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vaq::test {
namespace {
constexpr const char* kZoneListMethod = "game_activ";

// A missing opening gives an empty string; a missing closing gives all the rest, since substr cuts
// the length to what is there.
std::string between(const std::string& text, std::string_view opening, std::string_view closing)
{
    const size_t found = text.find(opening);
    if (found == std::string::npos)
        return "";
    const size_t start = found + opening.size();
    return text.substr(start, text.find(closing, start) - start);
}

/// Nothing while more of it is to come.
std::optional<ScriptedServer::Request> parseRequest(const std::string& received)
{
    const size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return std::nullopt;
    ScriptedServer::Request request;
    request.body = received.substr(headEnd + 4);
    if (std::ssize(request.body) < toInt(between(received, "Content-Length: ", "\r\n")))
        return std::nullopt;

    request.query = between(received.substr(0, received.find("\r\n")), "?", " HTTP/");
    // method=a~1~b&flag=7 gives the method a, the arguments 1 and b, and the flag 7. Splitting
    // comes before decoding, so an encoded ~ stays inside its argument.
    const auto fields = split(between(request.query, "method=", "&"), "~");
    request.method = fields[0];
    for (size_t i = 1; i < fields.size(); ++i)
        request.arguments.push_back(percentDecode(fields[i]));
    request.flag = toInt(between(request.query, "&flag=", "&"));
    return request;
}
} // namespace

ScriptedServer::ScriptedServer()
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is left 0, so the system picks a free one and getsockname tells which; url() needs
    // it for the zone list below.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0
        || getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("the scripted server cannot listen");
    port_ = ntohs(address.sin_port);
    reply(kZoneListMethod,
        Value::array({Value::object({{"serverId", "1"}, {"serverName", "Scripted"}, {"gameServerURL", url()},
                         {"status", 1}, {"features", 0}, {"vision", 1}})})
            .json());
    Loop::polled().connect(this, &ScriptedServer::poll);
}

ScriptedServer::~ScriptedServer()
{
    for (const Connection& connection : connections_) {
        // The count of I/O gets back what the stall took from it.
        if (connection.state == Connection::Stalled)
            Loop::beginIo();
        close(connection.socket);
    }
    close(listener_);
}

std::string ScriptedServer::url() const
{
    return fmt::format("http://127.0.0.1:{}/main.php", port_);
}

void ScriptedServer::reply(const std::string& method, std::string text)
{
    standing_[method] = std::move(text);
}

// Steps for one method are used up in the order they were added, one a request, before the
// standing reply counts.
void ScriptedServer::replyOnce(const std::string& method, std::string text, int httpStatus)
{
    script_[method].push_back({Step::Answer, std::move(text), httpStatus});
}

void ScriptedServer::stallOnce(const std::string& method)
{
    script_[method].push_back({Step::Stall});
}

void ScriptedServer::dropOnce(const std::string& method)
{
    script_[method].push_back({Step::Drop});
}

// Unlike after a drop, an attached world still carries out the request; only its answer is
// withheld.
void ScriptedServer::loseReplyOnce(const std::string& method)
{
    script_[method].push_back({Step::Lose});
}

void ScriptedServer::release(const std::string& text)
{
    // Takes in requests that have arrived but were not yet read, so that they can stall and be
    // released too. The text itself goes out on a later poll.
    poll();
    for (Connection& connection : connections_) {
        if (connection.state == Connection::Stalled) {
            Loop::beginIo();
            answer(connection, text, 200);
        }
    }
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::vector<ScriptedServer::Request> ScriptedServer::requestsOf(const std::string& method) const
{
    auto found = requests_;
    std::erase_if(found, [&](const Request& request) { return request.method != method; });
    return found;
}

void ScriptedServer::poll()
{
    // Most turns have nothing to serve. A look at the listener costs less than a refused accept, and their clocks
    // would cost more than both.
    pollfd listening{.fd = listener_, .events = POLLIN, .revents = 0};
    const bool isCalled = ::poll(&listening, 1, 0) > 0;
    if (connections_.empty() && !isCalled)
        return;
    for (int accepted;
         isCalled && (accepted = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
        connections_.push_back({accepted});
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = threadCpuMs();
    for (Connection& connection : connections_) {
        // A request that is complete now can be answered in the same turn, as the write follows
        // the read.
        read(connection);
        if (connection.state == Connection::Writing)
            write(connection);
        if (connection.state == Connection::Done)
            close(connection.socket);
    }
    std::erase_if(connections_, [](const Connection& connection) { return connection.state == Connection::Done; });
    // Wall time and the thread's CPU time are added up separately; turns that returned early are
    // not in them.
    servingMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    servingCpuMs_ += threadCpuMs() - startCpu;
}

void ScriptedServer::read(Connection& connection)
{
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(connection.socket, buffer, sizeof buffer, 0)) > 0)
        connection.received.append(buffer, static_cast<size_t>(count));
    // Taken before the request is served, as later calls may change errno. When the client has
    // closed, count is 0 and errno is not looked at.
    const bool clientLeft = count == 0 || errno != EAGAIN;

    // Bytes that arrive after the request was served are kept but not parsed, so a connection
    // serves one request.
    if (connection.state == Connection::Reading) {
        if (const auto request = parseRequest(connection.received))
            serve(connection, *request);
    }
    // The exchange ends the connection in any state and tells the old one: a stalled request that
    // the client gives up goes back into the count.
    if (clientLeft && std::exchange(connection.state, Connection::Done) == Connection::Stalled)
        Loop::beginIo();
}

void ScriptedServer::serve(Connection& connection, const Request& request)
{
    requests_.push_back(request);
    received.emit(request);
    const Step step = stepFor(request);
    if (step.kind == Step::Answer)
        return answer(connection, step.text, step.httpStatus);
    if (step.kind == Step::Stall) {
        // Takes the request out of the count of I/O to wait for, until it is answered or given up.
        connection.state = Connection::Stalled;
        return Loop::endIo();
    }
    if (step.kind == Step::Lose && world_)
        world_->answer(request.query, zone_);
    connection.state = Connection::Done;
}

ScriptedServer::Step ScriptedServer::stepFor(const Request& request)
{
    if (auto& steps = script_[request.method]; !steps.empty()) {
        Step step = std::move(steps.front());
        steps.pop_front();
        return step;
    }
    if (standing_.contains(request.method))
        return {Step::Answer, standing_[request.method]};
    return {Step::Answer, world_ ? world_->answer(request.query, zone_) : "{}"};
}

void ScriptedServer::answer(Connection& connection, const std::string& text, int httpStatus)
{
    connection.toSend = fmt::format(
        "HTTP/1.1 {} Scripted\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", httpStatus, text.size(), text);
    // Only prepares the bytes; poll sends them, over several turns if the socket's buffer is full.
    connection.state = Connection::Writing;
}

void ScriptedServer::write(Connection& connection)
{
    const ssize_t sent = send(connection.socket, connection.toSend.data(), connection.toSend.size(), MSG_NOSIGNAL);
    if (sent > 0)
        connection.toSend.erase(0, static_cast<size_t>(sent));
    // EAGAIN leaves the rest for the next turn; another error gives the connection up.
    if (connection.toSend.empty() || (sent < 0 && errno != EAGAIN))
        connection.state = Connection::Done;
}

} // namespace vaq::test
