/*
 * Runs one HTTP request under a repeating timer and reports its outcome to a callback. Both
 * senders pass through `begin`, which aborts a request still running and restarts the clock before
 * the new one is made. The reply and the time-out then meet in `finish`, which clears the state
 * before it calls back.
 */
#include "core/web/HttpService.h"

#include "base/Durations.h"
#include "core/Debug.h"
#include "core/web/Masking.h"
#include "platform/Clock.h"

namespace vaq {
namespace {
constexpr int kCheckIntervalMs = 500;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
} // namespace

HttpService::HttpService()
    : timer_(kCheckIntervalMs)
{
    timer_.ticked.connect(this, &HttpService::checkTime);
}

void HttpService::postSring(const std::string& query, Result callback)
{
    Debug::Trace(url + "?" + maskQuery(query));
    const auto asText = [callback = std::move(callback)](int code, const std::string& text) {
        call(callback, code, text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    };
    request_ = HttpRequest::get(url + "?" + query, begin(asText));
}

void HttpService::post(const std::string& bytes, Result callback)
{
    request_ = HttpRequest::post(url, "application/octet-stream", bytes, begin(std::move(callback)));
}

HttpRequest::Completion HttpService::begin(Result callback)
{
    HttpRequest::Completion completion = then([this](const std::optional<std::string>& body) {
        finish(body ? CODE_SUCCESS : CODE_IOERROR, body.value_or(""));
    });
    if (request_)
        request_->abort();
    callback_ = std::move(callback);
    startTime_ = Clock::now();
    timer_.restart();
    return completion;
}

void HttpService::checkTime()
{
    // Checked every 500 ms, so with the default 10 seconds a time-out is reported up to about half
    // a second late.
    if (Clock::now() - startTime_ >= int64_t{outTime} * kSecondMs)
        finish(CODE_TIMEOUT, "");
}

void HttpService::finish(int code, const std::string& text)
{
    const Ref<HttpService> held = this; // the request may hold the last reference
    timer_.stop();
    std::exchange(request_, nullptr)->abort();
    // Emptied before the call, since the callback may start the next request and store its own
    // callback here.
    call(std::exchange(callback_, nullptr), code, text);
}

} // namespace vaq
