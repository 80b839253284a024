// The queue of requests to the game server: one in flight at a time, with the player's choice after a failure.
// A request that the clock set off (ClockCause) waits until its method was last asked a second of game time ago,
// so that no reply, however it sets a count-down, makes the client ask without end. While the same request waits,
// is held back or is on its way, it joins that one instead: one goes out, every asker hears back, and no wait,
// however long, piles up a burst behind it. Screens go through Service.
#pragma once

#include "base/Signal.h"
#include "core/web/WebMethod.h"
#include "platform/Loop.h"

#include <deque>
#include <map>

namespace vaq {

class HttpService;

enum class WebEvent { LOAD_START, LOAD_COMPLETE, RETRY_NEED, RETRY_NORETRY, RETRY_COMPLETE };

class WebService : public Object {
public:
    /// How soon a request that the clock set off may follow the last of its method.
    static constexpr int64_t kPaceMs = 1000;

    WebService();

    /// The web service made last.
    static inline Weak<WebService> instance;

    Signal<WebEvent> events;
    /// The player chose not to send a failed request of that method again; its callback will never run. Emitted once
    /// for each of its askers.
    Signal<const std::string&> gaveUp;
    std::function<void(const std::string& line)> traceFunc;

    void initMethod(const std::vector<MethodEntry>& table);
    /// Sends the method of that wire name; throws when the table has none.
    void call(const std::string& methodName, const Reply& callback, const std::vector<std::string>& arguments);
    /// Queues a request whose arguments are encoded already, or holds it back while the clock set it off too soon.
    /// What the clock set off joins the same request (method and arguments) while that one waits, is held back or is
    /// on its way, a failed one before the retry panel included: its callback runs with that reply, after those who
    /// asked before it. What the player asks by touch is always sent.
    void callMethod(const Reply& callback, const std::string& arguments, const WebMethod& method);

    /// The player's two answers to RETRY_NEED; they do nothing unless a failed request is waiting for one.
    void retry();
    void cancelRetry();
    /// Drops every request that is not in flight, held ones too.
    void clearRequestQuery();

    const std::string& url() const;
    void setUrl(const std::string& address);
    int outTime() const;
    void setOutTime(int seconds);

    /// Whether a request is in flight or waiting for the player's choice.
    bool isBusy() const { return busyOnCall_; }
    /// Whether a request of that method waits in the queue, or held back, and has not been sent yet.
    bool isWaiting(const std::string& methodName) const;
    /// Whether a request of that method waits to be sent with nothing asked after it going before it: the last one
    /// queued, or one held back while nothing is queued.
    bool isWaitingLast(const std::string& methodName) const;
    bool isRetrying() const { return isRetrying_; }
    /// Empty while idle.
    std::string currentMethodName() const { return busyOnCall_ ? lastMethodName() : ""; }
    std::string lastMethodName() const { return lastRequest_.wsmethod ? lastRequest_.wsmethod->MethodName() : ""; }

private:
    struct Request {
        Reply load;
        std::string req; ///< the encoded arguments, without the flag
        const WebMethod* wsmethod = nullptr;
        /// What the clock asked of the same request since, in the order it asked; each hears back after `load`.
        std::vector<Reply> joined;
    };

    Request* sameAsked(const Request& request);
    void enqueue(Request request);
    void hold(Request request);
    void scheduleRelease(const std::string& methodName);
    void release(const std::string& methodName);
    void requestNext();
    void callService();
    void strDataHandler(int code, const std::string& text);
    void deliver(const std::string& text);
    void notifyRetry();
    void dispatch(WebEvent event);
    void trace(const std::string& line) const;

    std::map<std::string, WebMethod> methods_;
    Ref<HttpService> transport_;
    std::deque<Request> callQueue_;
    std::map<std::string, int64_t> askedAt_; ///< when each method last joined the queue
    std::map<std::string, std::deque<Request>> held_;
    std::map<std::string, Loop::TimeoutId> releases_;
    Request lastRequest_;
    bool busyOnCall_ = false;
    bool awaitsChoice_ = false;
    bool isRetrying_ = false;
    bool isDelivering_ = false;
    /// Flips with each new request, so that the server can tell a resend from a repeat.
    int lastFlag_ = 1;
    int64_t startTime_ = 0;
};

} // namespace vaq
