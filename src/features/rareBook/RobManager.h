// Where every rob starts: asks the server for a target holding the book and opens the rob screen on one.
#pragma once

#include "base/Value.h"

#include <functional>
#include <optional>

namespace vaq {

struct RobManager {
    /// The `result` of the last rob fight.
    static inline Value robResult;

    static void checkTargetAndRob(int propId);
    static void getTarget(int propId, std::function<void(const Value&)> callback);
    static bool hasTarget(const Value& reply) { return reply["target"].toInt() > 0; }
    /// The reply of a request that answers with any value when done. Null, false, 0, the empty text, an error
    /// record and what is not JSON are refusals.
    static std::optional<Value> accepted(const std::string& text);
    /// An error record, or a reply that is not an object.
    static bool isRefusal(const Value& reply);
};

} // namespace vaq
