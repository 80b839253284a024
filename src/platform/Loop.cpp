#include "platform/Loop.h"

#include "base/Faults.h"
#include "platform/Clock.h"
#include "platform/ClockCause.h"

#include <map>

namespace vaq {
namespace {
using Due = std::pair<int64_t, Loop::TimeoutId>;

struct State {
    std::vector<Callback> posted;
    std::map<Due, Callback> timeouts;
    std::map<Loop::TimeoutId, int64_t> dueTimes;
    Loop::TimeoutId lastId = 0;
    int pendingIo = 0;
};

State& state()
{
    static auto* const instance = new State; // outlives every static that owns a timer
    return *instance;
}

void runDueTimeouts()
{
    // Only those set before this turn, so that a timer of no delay cannot hold the loop.
    std::vector<Due> due;
    const int64_t now = Clock::now();
    for (auto at = state().timeouts.begin(); at != state().timeouts.end() && at->first.first <= now; ++at)
        due.push_back(at->first);
    const ClockCause::Scope timed;
    for (const Due& each : due) {
        if (const auto entry = state().timeouts.extract(each)) {
            state().dueTimes.erase(each.second);
            Faults::guard("timer", entry.mapped());
        }
    }
}
} // namespace

void Loop::post(Callback work)
{
    // What the clock set off stays so across a post, or a screen could shed the cause by posting its request.
    if (ClockCause::active()) {
        work = [work = std::move(work)] {
            const ClockCause::Scope timed;
            work();
        };
    }
    state().posted.push_back(std::move(work));
}

Loop::TimeoutId Loop::setTimeout(int64_t delayMs, Callback work)
{
    constexpr int64_t kLongest = int64_t{1} << 50;
    const Due due{Clock::now() + std::clamp<int64_t>(delayMs, 0, kLongest), ++state().lastId};
    state().timeouts.emplace(due, std::move(work));
    state().dueTimes.emplace(due.second, due.first);
    return due.second;
}

void Loop::clearTimeout(TimeoutId id)
{
    if (const auto entry = state().dueTimes.extract(id))
        state().timeouts.extract({entry.mapped(), id}); // its captures die once the map is whole again
}

Signal<>& Loop::polled()
{
    static Signal<> signal;
    return signal;
}

void Loop::beginIo()
{
    ++state().pendingIo;
}

void Loop::endIo()
{
    --state().pendingIo;
}

int Loop::pendingIo()
{
    return state().pendingIo;
}

void Loop::turn()
{
    Faults::guard("poll", [] { polled().emit(); });
    for (const Callback& work : std::exchange(state().posted, {}))
        Faults::guard("completion", work);
    runDueTimeouts();
}

bool Loop::hasPosted()
{
    return !state().posted.empty();
}

std::optional<int64_t> Loop::nextDue()
{
    if (state().timeouts.empty())
        return std::nullopt;
    return state().timeouts.begin()->first.first;
}

} // namespace vaq
