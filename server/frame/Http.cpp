#include "server/frame/Http.h"

#include "base/Text.h"
#include "server/frame/Aside.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vaq::server {
namespace {
constexpr size_t kFewestWorkers = 8;
// While every worker is held, up to this many times the fewest may be started.
constexpr size_t kWorkersGrowBy = 4;
using Clock = std::chrono::steady_clock;
// Each write of a reply may wait this long for the peer to take some.
constexpr auto kWriteWithin = std::chrono::seconds(5);
// No route takes a body, and the client sends none.
constexpr size_t kLargestBody = 8 * 1024;
// What a request may read in all: a request line and several header lines as long as the library lets them be
// (8 KB each), and a body.
constexpr size_t kLargestRequest = 32 * 1024 + kLargestBody;
constexpr int kBadRequest = 400;
constexpr int kMethodNotAllowed = 405;
constexpr int kPayloadTooLarge = 413;
constexpr int kBacklog = SOMAXCONN;
constexpr size_t kReadAhead = 4096;

// Each connection holds its worker until it has been answered, or until its request is overdue.
// While every worker is so held, more are started, so that a few slow peers never keep the others waiting.
class Workers final : public httplib::TaskQueue {
public:
    /// When the connection that this worker serves was accepted.
    static Clock::time_point acceptedAt() { return tAcceptedAt; }
    /// The pool of the worker that runs this thread; none on any other thread.
    static Workers* ofThisThread() { return tPool; }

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
            connections_.push_back({std::move(connection), Clock::now()});
            startIfHeld();
        }
        wake_.notify_one();
    }

    // A worker that waits aside counts for none of the most, which stays free for the connections behind it.
    void setAside()
    {
        const std::lock_guard lock(mutex_);
        ++aside_;
        startIfHeld();
    }

    void takeBack()
    {
        const std::lock_guard lock(mutex_);
        --aside_;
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
    void startIfHeld()
    {
        if (connections_.size() > free_ && threads_.size() < most_ + aside_)
            start();
    }

    // Under the lock.
    void start()
    {
        ++free_;
        threads_.emplace_back([this] { work(); });
    }

    void work()
    {
        tPool = this;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return isStopping_ || !connections_.empty(); });
            if (connections_.empty())
                return;
            const Accepted connection = std::move(connections_.front());
            connections_.pop_front();
            --free_;
            lock.unlock();
            tAcceptedAt = connection.at;
            connection.serve();
            lock.lock();
            ++free_;
        }
    }

    struct Accepted {
        std::function<void()> serve;
        Clock::time_point at;
    };
    static thread_local Clock::time_point tAcceptedAt;
    static thread_local Workers* tPool;

    const size_t fewest_;
    const size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Accepted> connections_;
    std::vector<std::thread> threads_;
    size_t free_ = 0; // workers that wait, or are about to
    size_t aside_ = 0; // workers that wait aside
    bool isStopping_ = false;
};

thread_local Clock::time_point Workers::tAcceptedAt;
thread_local Workers* Workers::tPool = nullptr;

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<int64_t>(left.count() + 1, 0)); // rounded up, so that a wait reaches it
}

void addressOf(const sockaddr_storage& address, std::string& ip, int& port)
{
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof address, host, sizeof host, service,
            sizeof service, NI_NUMERICHOST | NI_NUMERICSERV)
        == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

// Where a head ends: its last line, then an empty one.
constexpr std::string_view kHeadEnd = "\n\r\n";
constexpr std::string_view kRangeField = "range";

bool isRangeField(std::string_view name)
{
    return std::ranges::equal(
        name, kRangeField, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Drops the lines of a head, which ends with the line feed at `end`, that the library would take for a Range field:
// it would answer each range as a part of the reply, as many as were asked for, and parsing a long list of them
// takes it megabytes of stack.
void dropRangeFields(std::string& head, size_t end)
{
    for (size_t line = head.find('\n') + 1; line <= end;) { // after the request line
        const size_t next = head.find('\n', line) + 1;
        const size_t colon = head.find(':', line);
        if (colon < next && isRangeField(std::string_view(head).substr(line, colon - line))) {
            head.erase(line, next - line);
            end -= next - line;
        } else {
            line = next;
        }
    }
}

// One accepted connection, read within a deadline for the whole request and up to a bound on its size: the
// library's own waits are for each read, so a peer that trickles would hold its worker for good.
class Connection final : public httplib::Stream {
public:
    Connection(socket_t socket, Clock::time_point requestDeadline)
        : socket_(socket)
        , requestDeadline_(requestDeadline)
    {
    }

    bool is_readable() const override { return begin_ < buffer_.size() || waitFor(POLLIN, requestDeadline_); }
    bool is_writable() const override { return waitFor(POLLOUT, Clock::now() + kWriteWithin); }

    ssize_t read(char* bytes, size_t size) override
    {
        if (!isHeadTaken_) {
            isHeadTaken_ = true;
            takeHead();
        }
        if (begin_ == buffer_.size()) {
            buffer_.clear();
            begin_ = 0;
            const ssize_t got = readMore();
            if (got <= 0)
                return got;
        }
        const size_t taken = std::min(size, buffer_.size() - begin_);
        std::copy_n(buffer_.data() + begin_, taken, bytes);
        begin_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        for (;;) {
            if (!is_writable())
                return -1;
            const ssize_t sent = send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            addressOf(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            addressOf(address, ip, port);
    }

    socket_t socket() const override { return socket_; }

private:
    bool waitFor(short event, Clock::time_point deadline) const
    {
        for (;;) {
            pollfd wanted{.fd = socket_, .events = event, .revents = 0};
            const int ready = poll(&wanted, 1, millisecondsUntil(deadline));
            if (ready >= 0 || errno != EINTR)
                return ready > 0;
        }
    }

    // Appends what the peer sends next, within the deadline and the bound of a request: as recv, or -1 beyond them.
    ssize_t readMore()
    {
        if (toRead_ == 0 || !waitFor(POLLIN, requestDeadline_))
            return -1;
        const size_t had = buffer_.size();
        buffer_.resize(had + std::min(kReadAhead, toRead_));
        const ssize_t got = recv(socket_, buffer_.data() + had, buffer_.size() - had, MSG_DONTWAIT);
        buffer_.resize(had + static_cast<size_t>(std::max<ssize_t>(got, 0)));
        if (got > 0)
            toRead_ -= static_cast<size_t>(got);
        return got < 0 ? -1 : got;
    }

    // The whole head is read before the library parses any of it, so that it never sees a Range field. A head that
    // does not come whole goes on as it came, to fail there.
    void takeHead()
    {
        size_t end = std::string::npos;
        while ((end = buffer_.find(kHeadEnd)) == std::string::npos && readMore() > 0) {
        }
        if (end != std::string::npos)
            dropRangeFields(buffer_, end);
    }

    socket_t socket_;
    Clock::time_point requestDeadline_;
    size_t toRead_ = kLargestRequest;
    std::string buffer_;
    size_t begin_ = 0;
    bool isHeadTaken_ = false;
};

// Bytes that no honest head holds: controls but the tab, so that no NUL or stray CR reaches a method or a log.
bool isBadHeadByte(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return (code < 0x20 && byte != '\t') || code == 0x7F;
}

// The target as it came, as the routes read it once decoded (the query's names and values alike), and its path as the
// library decoded it; each header as the library decoded it.
bool holdsBadBytes(const httplib::Request& request)
{
    const auto isBad = [](const std::string& text) { return std::ranges::any_of(text, isBadHeadByte); };
    return isBad(request.target) || isBad(percentDecode(request.target)) || isBad(request.path)
        || std::ranges::any_of(
            request.headers, [&](const auto& field) { return isBad(field.first) || isBad(field.second); });
}

// Before any route runs: a body beyond the bound, unread; any method but GET, which is all that the routes take
// (the library would run a GET's route for HEAD); and a head with bytes that no honest one holds.
httplib::Server::HandlerResponse refuseWhatNoRouteTakes(const httplib::Request& request, httplib::Response& response)
{
    if (request.get_header_value<uint64_t>("Content-Length") > kLargestBody) {
        response.status = kPayloadTooLarge;
    } else if (request.method != "GET") {
        response.status = kMethodNotAllowed;
        response.set_header("Allow", "GET");
    } else if (holdsBadBytes(request)) {
        response.status = kBadRequest;
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

// Should a Range field reach the library all the same, every reply is still whole.
void ignoreRanges(httplib::Request& request)
{
    request.ranges.clear();
    request.headers.erase("Range");
}
} // namespace

WaitingAside::WaitingAside()
    : pool_(Workers::ofThisThread())
{
    if (pool_ != nullptr)
        static_cast<Workers*>(pool_)->setAside();
}

WaitingAside::~WaitingAside()
{
    if (pool_ != nullptr)
        static_cast<Workers*>(pool_)->takeBack();
}

Http::Http(std::chrono::milliseconds wholeRequestWithin)
    : wholeRequestWithin_(wholeRequestWithin)
{
    new_task_queue = [] { return new Workers(); };
    set_tcp_nodelay(true);
    set_pre_routing_handler(refuseWhatNoRouteTakes);
    set_socket_options([](socket_t socket) { // not the default, which lets two servers share a port
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

bool Http::deepenBacklog()
{
    return ::listen(svr_sock_, kBacklog) == 0;
}

// One request a connection: a connection kept idle after its reply would hold a worker, and hold up stopping.
bool Http::process_and_close_socket(socket_t socket)
{
    Connection connection(socket, Workers::acceptedAt() + wholeRequestWithin_);
    bool isClosed = false;
    const bool isServed = svr_sock_ != INVALID_SOCKET && process_request(connection, true, isClosed, ignoreRanges);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isServed;
}

} // namespace vaq::server
