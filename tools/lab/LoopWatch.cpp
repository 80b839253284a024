/*
 * Counts the requests of each method in a sliding window of game time and, at the first method
 * that goes over the limit, records a finding with the screen on top. From then on nothing is
 * counted, and each request that arrives has its method stalled. A touch clears the counts but not
 * the finding, which stays for the watch's lifetime.
 */
#include "tools/lab/LoopWatch.h"

#include "app/ScreenTable.h"
#include "core/Global.h"
#include "core/ViewManager.h"
#include "platform/Clock.h"
#include "tests/support/ScreenQuery.h"
#include "ui/ViewBase.h"

namespace vaq::test {

LoopWatch::LoopWatch(ScriptedServer& wire)
    : wire_(wire)
{
    wire.received.connect(this, &LoopWatch::onRequest);
}

void LoopWatch::onRequest(const ScriptedServer::Request& request)
{
    if (!finding_.empty())
        return wire_.stallOnce(request.method);
    const std::int64_t now = Clock::now();
    std::deque<std::int64_t>& sends = sends_[request.method];
    sends.push_back(now);
    // A send exactly kSpanMs old no longer counts. The one just added is always newer than that,
    // so the queue never runs empty here. Eleven sends 99 ms apart are caught, while at 100 ms
    // apart the first drops out and ten remain.
    while (sends.front() <= now - kSpanMs)
        sends.pop_front();
    if (std::ssize(sends) <= kMostSends)
        return;
    finding_ = fmt::format("the client asks without end: {} sent {} times within {} ms of game time with no touch "
                           "between, on {}",
        request.method, sends.size(), kSpanMs, screenOnTop());
    wire_.stallOnce(request.method);
}

std::string screenOnTop()
{
    if (!Global::viewManager)
        return "no screen";
    std::map<const Node*, Screen> onStage;
    for (const Screen screen : screensInTable()) {
        const auto view = Global::viewManager->instanceOf(screen);
        if (view && view->isOnStage())
            onStage.emplace(&*view, screen);
    }
    const auto nodes = shownNodes();
    // Walked from the last drawn to the first, so the first screen met lies above the others.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (const auto found = onStage.find(&**node); found != onStage.end())
            return std::string(nameOf(found->second));
    }
    const Screen current = Global::viewManager->currentViewClass();
    return current == Screen::None ? "no screen" : nameOf(current);
}

} // namespace vaq::test
