// Catches a client that asks without end: more than kMostSends requests of one method within kSpanMs of game time,
// with no touch between. A loop may spin while the clock stands still, so once it is caught every request that
// follows is stalled: the client comes to rest and the run can stop and say so.
#pragma once

#include "tests/support/ScriptedServer.h"

#include <cstdint>
#include <deque>
#include <map>

namespace vaq::test {

class LoopWatch : public Object {
public:
    static constexpr int kMostSends = 10;
    static constexpr std::int64_t kSpanMs = 1000;

    explicit LoopWatch(ScriptedServer& wire);

    /// What was sent before a touch no longer counts.
    void touched() { sends_.clear(); }
    /// The method that was asked without end and the screen on top then; empty while there is none.
    const std::string& finding() const { return finding_; }

private:
    void onRequest(const ScriptedServer::Request& request);

    ScriptedServer& wire_;
    std::map<std::string, std::deque<std::int64_t>> sends_;
    std::string finding_;
};

/// The screen drawn above the others, or "no screen".
std::string screenOnTop();

} // namespace vaq::test
