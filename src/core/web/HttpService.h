// One HTTP request at a time, with a time-out. The web service and the zone list each have their own.
#pragma once

#include "platform/Http.h"
#include "platform/Timer.h"

namespace vaq {

class HttpService : public Object {
public:
    static constexpr int CODE_SUCCESS = 0;
    static constexpr int CODE_IOERROR = 1;
    static constexpr int CODE_TIMEOUT = 2;

    /// Called exactly once; the text is empty unless the code is CODE_SUCCESS.
    using Result = std::function<void(int code, const std::string& text)>;

    HttpService();

    std::string url;
    int outTime = 10; ///< seconds

    /// GET of `url` + "?" + query. The service stays alive until it has called back.
    void postSring(const std::string& query, Result callback);
    void post(const std::string& bytes, Result callback);

private:
    HttpRequest::Completion begin(Result callback);
    void checkTime();
    void finish(int code, const std::string& text);

    Timer timer_;
    Ref<HttpRequest> request_;
    Result callback_;
    int64_t startTime_ = 0;
};

} // namespace vaq
