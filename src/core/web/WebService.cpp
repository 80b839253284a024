#include "core/web/WebService.h"

#include "base/Faults.h"
#include "base/Text.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/web/HttpService.h"
#include "core/web/Masking.h"
#include "platform/Clock.h"
#include "platform/ClockCause.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq {
namespace {
constexpr std::string_view kSessionExpiredReply = R"({"msg":4})";
}

WebService::WebService()
    : transport_(make<HttpService>())
{
    instance = this;
}

void WebService::initMethod(const std::vector<MethodEntry>& table)
{
    for (const MethodEntry& entry : table)
        methods_.insert_or_assign(entry.name, WebMethod(*this, entry));
}

void WebService::call(const std::string& methodName, const Reply& callback, const std::vector<std::string>& arguments)
{
    const auto found = methods_.find(methodName);
    if (found == methods_.end())
        throw std::invalid_argument("no server method " + methodName);
    found->second.myMethod(callback, arguments);
}

void WebService::callMethod(const Reply& callback, const std::string& arguments, const WebMethod& method)
{
    Request request{callback, arguments, &method};
    if (ClockCause::active()) {
        if (Request* const same = sameAsked(request)) {
            same->joined.push_back(callback);
            trace(fmt::format("[网] {}由计时触发，并入仍在等待的同一请求，共{}个请求方", method.MethodName(),
                same->joined.size() + 1));
            return;
        }
    }
    const auto asked = askedAt_.find(method.MethodName());
    const bool isSoon = asked != askedAt_.end() && Clock::now() < asked->second + kPaceMs;
    if (ClockCause::active() && (isSoon || held_.contains(method.MethodName())))
        return hold(std::move(request));
    enqueue(std::move(request));
}

// Only a request that nothing asked later stands before may be joined: an asker that joined one sent before a later
// request (a purchase, say) would hear a reply older than what it asked after.
WebService::Request* WebService::sameAsked(const Request& request)
{
    const auto isSame = [&](const Request& other) {
        return other.wsmethod == request.wsmethod && other.req == request.req;
    };
    if (!callQueue_.empty() && isSame(callQueue_.back()))
        return &callQueue_.back();
    // In flight, or failed and waiting for the player's choice; one whose reply is being handed out has answered.
    if (callQueue_.empty() && busyOnCall_ && !isDelivering_ && isSame(lastRequest_))
        return &lastRequest_;
    // One held back is queued behind all that is queued now; the held of a method go out in the order they were held.
    const auto held = held_.find(request.wsmethod->MethodName());
    if (held == held_.end() || !isSame(held->second.back()))
        return nullptr;
    return &held->second.back();
}

bool WebService::isWaiting(const std::string& methodName) const
{
    const auto isOfMethod = [&](const Request& request) { return request.wsmethod->MethodName() == methodName; };
    return held_.contains(methodName) || std::ranges::any_of(callQueue_, isOfMethod);
}

bool WebService::isWaitingLast(const std::string& methodName) const
{
    if (!callQueue_.empty())
        return callQueue_.back().wsmethod->MethodName() == methodName;
    return held_.contains(methodName);
}

void WebService::enqueue(Request request)
{
    const std::string& name = request.wsmethod->MethodName();
    askedAt_.insert_or_assign(name, Clock::now());
    callQueue_.push_back(std::move(request));
    if (!busyOnCall_) {
        trace("[网] 没有请求，直接请求" + name);
        return requestNext();
    }
    trace(fmt::format("[网] 前面有{}个请求，等待中。{}", callQueue_.size(), name));
    for (const Request& waiting : callQueue_)
        trace(waiting.wsmethod->MethodName());
}

// Held, not dropped: its caller still gets its reply, a second after the last of its method.
void WebService::hold(Request request)
{
    const std::string name = request.wsmethod->MethodName();
    std::deque<Request>& waiting = held_[name];
    waiting.push_back(std::move(request));
    trace(fmt::format("[网] {}由计时触发，{}个稍后请求", name, waiting.size()));
    if (waiting.size() == 1)
        scheduleRelease(name);
}

void WebService::scheduleRelease(const std::string& methodName)
{
    const int64_t delay = askedAt_.at(methodName) + kPaceMs - Clock::now();
    releases_.insert_or_assign(methodName, Loop::setTimeout(delay, then([this, methodName] { release(methodName); })));
}

void WebService::release(const std::string& methodName)
{
    releases_.erase(methodName);
    const auto found = held_.find(methodName);
    if (found == held_.end())
        return;
    if (Clock::now() < askedAt_.at(methodName) + kPaceMs)
        return scheduleRelease(methodName); // the player asked for it meanwhile
    Request next = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty())
        held_.erase(found);
    enqueue(std::move(next));
    if (held_.contains(methodName))
        scheduleRelease(methodName);
}

void WebService::retry()
{
    if (!std::exchange(awaitsChoice_, false))
        return;
    callService();
    isRetrying_ = true;
}

void WebService::cancelRetry()
{
    if (!std::exchange(awaitsChoice_, false))
        return;
    const std::string dropped = lastMethodName();
    const size_t askers = 1 + lastRequest_.joined.size();
    requestNext();
    // Each asker learns of it as it would have alone.
    for (size_t asker = 0; asker < askers; ++asker)
        gaveUp.emit(dropped);
}

void WebService::clearRequestQuery()
{
    for (const auto& [name, release] : std::exchange(releases_, {}))
        Loop::clearTimeout(release);
    held_.clear();
    callQueue_.clear();
    cancelRetry();
}

const std::string& WebService::url() const
{
    return transport_->url;
}

void WebService::setUrl(const std::string& address)
{
    transport_->url = address;
}

int WebService::outTime() const
{
    return transport_->outTime;
}

void WebService::setOutTime(int seconds)
{
    transport_->outTime = seconds;
}

void WebService::requestNext()
{
    if (std::exchange(isRetrying_, false))
        dispatch(WebEvent::RETRY_COMPLETE);
    lastRequest_.load = nullptr; // lets go of the screens that asked
    lastRequest_.joined.clear();
    busyOnCall_ = !callQueue_.empty();
    if (!busyOnCall_)
        return;
    lastRequest_ = std::move(callQueue_.front());
    callQueue_.pop_front();
    lastFlag_ = -lastFlag_;
    callService();
}

void WebService::callService()
{
    startTime_ = Clock::now();
    const std::string query = fmt::format("method={}{}&flag={}", lastMethodName(), lastRequest_.req, lastFlag_);
    trace(fmt::format("[网] 完整地址:{}?{}", url(), maskQuery(query)));
    dispatch(WebEvent::LOAD_START);
    transport_->postSring(query, then(&WebService::strDataHandler));
}

void WebService::strDataHandler(int code, const std::string& text)
{
    dispatch(WebEvent::LOAD_COMPLETE);
    const std::string name = lastMethodName();
    const int64_t elapsed = Clock::now() - startTime_;
    if (code != HttpService::CODE_SUCCESS) {
        const char* cause = code == HttpService::CODE_TIMEOUT ? "超时" : "IO错误";
        trace(fmt::format("[网] 请求{}{}，耗时{}毫秒", name, cause, elapsed));
        return notifyRetry();
    }
    trace(fmt::format("[网] {}返回结果：", name));
    trace("[网] 数据内容：" + maskSession(text));
    trace(fmt::format("[网] 数据长度：{}字符", textLength(text)));
    trace(fmt::format("[网] 耗时：{}毫秒", elapsed));
    isDelivering_ = true; // so that its askers may ask for it again
    deliver(text);
    isDelivering_ = false;
    requestNext();
}

void WebService::deliver(const std::string& text)
{
    const std::string name = lastMethodName();
    if (text == kSessionExpiredReply) {
        Faults::guard(
            name + "serverResultError", [] { Global::viewManager->alert(getLang("utils.webservice.WebService_0")); });
        return;
    }
    // Taken out, so that each owner is let go once it has heard back; one asker's error leaves the others theirs.
    std::vector<Reply> askers = std::move(lastRequest_.joined);
    askers.insert(askers.begin(), std::exchange(lastRequest_.load, nullptr));
    lastRequest_.joined.clear();
    const Parser::Hearing hearing(text); // the global listeners hear it once, whoever parses it first
    for (Reply& asker : askers)
        Faults::guard(name + "serverResultError", [&] { vaq::call(std::exchange(asker, nullptr), text); });
}

void WebService::notifyRetry()
{
    isRetrying_ = false;
    if (lastRequest_.wsmethod->canRetry()) {
        awaitsChoice_ = true;
        dispatch(WebEvent::RETRY_NEED);
    } else {
        dispatch(WebEvent::RETRY_NORETRY);
        requestNext();
    }
}

void WebService::dispatch(WebEvent event)
{
    // A listener's error must not leave the queue blocked.
    Faults::guard("webEventError", [&] { events.emit(event); });
}

void WebService::trace(const std::string& line) const
{
    vaq::call(traceFunc, line);
}

} // namespace vaq
