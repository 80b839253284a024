#include "core/IOManager.h"

#include "base/Faults.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/web/Masking.h"
#include "platform/TraceOutput.h"

#include <deque>

namespace vaq {
namespace {
std::deque<std::string> logLines;
size_t logBytes = 0;
/// Whether the attempt under way showed the indicator: `isShowLoading` may change before it ends.
bool attemptShowsLoading = false;

void trace(const std::string& line)
{
    TraceOutput::write(line);
    IOManager::addLog(line);
}

void logFault(Faults::Kind kind, const std::string& message)
{
    trace(maskSession(kind == Faults::Kind::Content ? "content:" + message : message));
}

void onWebEvent(WebEvent event)
{
    const auto& views = Global::viewManager;
    switch (event) {
    case WebEvent::LOAD_START:
        attemptShowsLoading = IOManager::isShowLoading;
        if (attemptShowsLoading)
            views->showLoading();
        break;
    case WebEvent::LOAD_COMPLETE:
        if (std::exchange(attemptShowsLoading, false))
            views->completeLoading();
        break;
    case WebEvent::RETRY_NEED:
        views->addTopPopUp(Screen::RetryPanel,
            RetryChoice{IOManager::http->then(&WebService::retry), IOManager::http->then(&WebService::cancelRetry)});
        break;
    case WebEvent::RETRY_COMPLETE: views->completeLoading(); break;
    case WebEvent::RETRY_NORETRY: views->floatTip(getLang("manager.IOManager_0"), 1); break;
    }
}
} // namespace

void IOManager::init()
{
    http = make<WebService>();
    http->traceFunc = &trace;
    http->initMethod(methodArray());
    http->setOutTime(Config::outTime);
    http->setUrl(Config::url);
    http->events.connect(&onWebEvent);
    Faults::reported().connect(&logFault);
}

void IOManager::addLog(const std::string& text)
{
    logLines.push_back(maskSession(text) + '\n');
    logBytes += logLines.back().size();
    while (logBytes > kMaxLogBytes && logLines.size() > 1) {
        logBytes -= logLines.front().size();
        logLines.pop_front();
    }
}

std::string IOManager::getLog()
{
    std::string log;
    log.reserve(std::exchange(logBytes, 0));
    for (const std::string& line : std::exchange(logLines, {}))
        log += line;
    return log;
}

void ErrorManager::output(const std::string& name, const std::string& text)
{
    IOManager::addLog(name + ":" + text);
}

} // namespace vaq
