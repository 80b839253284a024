#include "server/LocalServer.h"

#include "server/World.h"
#include "server/frame/Http.h"

#include <algorithm>
#include <sys/resource.h>
#include <thread>

namespace vaq::server {
namespace {
constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kZoneNames[World::kZoneCount] = {"หุบเขาดอกท้อ", "ทะเลสาบจันทรา"};
constexpr int kRunning = 1;
constexpr int kRecommended = 2;
// More than any peer on this machine holds open at once, short of taking the system's own limit.
constexpr rlim_t kMostDescriptors = 1 << 16;

std::string zonePath(int zone)
{
    return fmt::format("/zone{}/qeb_server/main.php", zone);
}

// The library's own reading of the query would turn "+" into a blank and split at "=".
std::string_view rawQuery(const httplib::Request& request)
{
    const size_t mark = request.target.find('?');
    return mark == std::string::npos ? std::string_view() : std::string_view(request.target).substr(mark + 1);
}

// Each connection that a peer holds open takes a descriptor until it is dropped, and at the limit the connections
// behind it wait unaccepted for seconds. A process often starts with a low limit that it may raise itself.
void takeMoreDescriptors()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    const rlim_t wanted = std::min(limit.rlim_max, kMostDescriptors);
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = wanted;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

Value zoneList(const LocalServer& server)
{
    Value zones;
    for (int zone = 1; zone <= World::kZoneCount; ++zone) {
        zones.push(Value::object({{"serverId", std::to_string(zone)}, {"serverName", kZoneNames[zone - 1]},
            {"gameServerURL", server.zoneUrl(zone)}, {"status", kRunning}, {"features", zone == 1 ? kRecommended : 0},
            {"vision", 1}}));
    }
    return zones;
}
} // namespace

struct LocalServer::Parts {
    explicit Parts(const Options& options)
        : port(options.port)
        , world(options)
        , http(options.wholeRequestWithin)
    {
    }

    int port;
    World world;
    Http http;
    std::thread listener;
};

LocalServer::LocalServer(Options options)
    : parts_(std::make_unique<Parts>(std::move(options)))
{
    takeMoreDescriptors();
    Http& http = parts_->http;

    http.Get("/mxserver/main.php",
        [this](const auto&, httplib::Response& response) { response.set_content(zoneList(*this).json(), kJson); });
    for (int zone = 1; zone <= World::kZoneCount; ++zone) {
        http.Get(zonePath(zone), [this, zone](const httplib::Request& request, httplib::Response& response) {
            response.set_content(world().answer(rawQuery(request), zone), kJson);
        });
    }

    const int wanted = parts_->port;
    if (wanted == 0)
        parts_->port = http.bind_to_any_port(kHost);
    if (wanted == 0 ? parts_->port < 0 : !http.bind_to_port(kHost, wanted))
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kHost, wanted));
    if (!http.deepenBacklog())
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kHost, parts_->port));
    parts_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running())
        std::this_thread::yield();
}

LocalServer::~LocalServer()
{
    parts_->http.stop();
    parts_->listener.join();
}

int LocalServer::port() const
{
    return parts_->port;
}

std::string LocalServer::zoneListUrl() const
{
    return fmt::format("http://{}:{}/mxserver/main.php", kHost, port());
}

std::string LocalServer::zoneUrl(int zone) const
{
    return fmt::format("http://{}:{}{}", kHost, port(), zonePath(zone));
}

World& LocalServer::world()
{
    return parts_->world;
}

} // namespace vaq::server
