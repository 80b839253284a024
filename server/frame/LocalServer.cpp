#include "server/LocalServer.h"

#include "server/World.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace vaq::server {
namespace {
constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kZoneNames[World::kZoneCount] = {"หุบเขาดอกท้อ", "ทะเลสาบจันทรา"};
constexpr int kRunning = 1;
constexpr int kRecommended = 2;
constexpr size_t kFewestWorkers = 8;
// While every worker is held, up to this many times the fewest may be started.
constexpr size_t kWorkersGrowBy = 4;
// Loopback peers send a request line and its headers at once; one that stops halfway gives up its worker this soon.
constexpr time_t kIncompleteRequestSeconds = 2;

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

// Each connection holds its worker until it has been answered, or until a peer that stopped sending times out.
// While every worker is so held, more are started, so that a few slow peers never keep the others waiting.
class Workers final : public httplib::TaskQueue {
public:
    Workers()
        : fewest_(std::max<size_t>(kFewestWorkers, std::thread::hardware_concurrency()))
        , most_(fewest_ * kWorkersGrowBy)
    {
        const std::lock_guard lock(mutex_);
        while (threads_.size() < fewest_)
            start();
    }

    void enqueue(std::function<void()> connection) override
    {
        {
            const std::lock_guard lock(mutex_);
            connections_.push_back(std::move(connection));
            if (connections_.size() > free_ && threads_.size() < most_)
                start();
        }
        wake_.notify_one();
    }

    // Serves what was accepted before it returns.
    void shutdown() override
    {
        {
            const std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

private:
    // Under the lock.
    void start()
    {
        ++free_;
        threads_.emplace_back([this] { work(); });
    }

    void work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return isStopping_ || !connections_.empty(); });
            if (connections_.empty())
                return;
            const std::function<void()> connection = std::move(connections_.front());
            connections_.pop_front();
            --free_;
            lock.unlock();
            connection();
            lock.lock();
            ++free_;
        }
    }

    const size_t fewest_;
    const size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> connections_;
    std::vector<std::thread> threads_;
    size_t free_ = 0; // workers that wait, or are about to
    bool isStopping_ = false;
};
} // namespace

struct LocalServer::Parts {
    explicit Parts(Options options)
        : port(options.port)
        , world(std::move(options))
    {
    }

    int port;
    World world;
    httplib::Server http;
    std::thread listener;
};

LocalServer::LocalServer(Options options)
    : parts_(std::make_unique<Parts>(std::move(options)))
{
    httplib::Server& http = parts_->http;
    http.new_task_queue = [] { return new Workers(); };
    http.set_tcp_nodelay(true);
    // Only the wait for a request is short; a reply goes on being written with the library's own time-out.
    http.set_keep_alive_timeout(kIncompleteRequestSeconds);
    http.set_read_timeout(kIncompleteRequestSeconds);
    http.set_keep_alive_max_count(1); // an idle connection would hold a thread, and hold up stopping
    http.set_socket_options([](socket_t socket) { // not the default, which lets two servers share a port
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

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
