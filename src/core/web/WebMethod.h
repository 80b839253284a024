// One method of the game server, and how its arguments are written into a query.
#pragma once

#include "core/Reply.h"

#include <vector>

namespace vaq {

class WebService;

/// A row of the method table.
struct MethodEntry {
    std::string name;
    /// Their number and order are the wire format; the names themselves do not travel.
    std::vector<std::string> params;
    /// Whether the player is offered to send a failed request again.
    bool canRetry = false;
    /// The parameters whose values the caller has percent-encoded already.
    std::vector<std::string> encodedParams;
};

class WebMethod {
public:
    WebMethod(WebService& proxy, MethodEntry entry);

    /// Encodes the arguments and queues the request. Missing arguments are sent empty, extra ones dropped.
    void myMethod(const Reply& callback, const std::vector<std::string>& arguments) const;

    const std::string& MethodName() const { return entry_.name; }
    bool canRetry() const { return entry_.canRetry; }

private:
    std::string encode(const std::string& param, const std::string& value) const;

    WebService* proxy_;
    MethodEntry entry_;
};

} // namespace vaq
