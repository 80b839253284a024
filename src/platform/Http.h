// HTTP and HTTPS requests that complete on the main loop. Certificates are verified and a reply's size is bounded.
#pragma once

#include "base/Ref.h"

#include <optional>

namespace vaq {

class HttpRequest : public Object {
public:
    static constexpr size_t kMaxReplyBytes = 16 << 20;

    /// Gets the reply's body, or nothing after any failure (a status of 400 or more is one).
    /// Called once, never inside the call that started the request.
    using Completion = std::function<void(const std::optional<std::string>& body)>;

    /// The request runs whether or not the result is kept.
    static Ref<HttpRequest> get(const std::string& url, Completion done);
    static Ref<HttpRequest> post(
        const std::string& url, const std::string& contentType, const std::string& body, Completion done);

    /// The completion will not be called.
    virtual void abort() = 0;
};

} // namespace vaq
