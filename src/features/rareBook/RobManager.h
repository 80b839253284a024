// Where every rob starts: asks the server for a target holding the book and opens the rob screen on one.
#pragma once

#include "base/Value.h"

#include <functional>

namespace vaq {

struct RobManager {
    /// The `result` of the last rob fight.
    static inline Value robResult;

    static void checkTargetAndRob(int propId);
    static void getTarget(int propId, std::function<void(const Value&)> callback);
    static bool hasTarget(const Value& reply) { return reply["target"].toInt() > 0; }
};

} // namespace vaq
