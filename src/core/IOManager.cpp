#include "core/IOManager.h"

#include "base/Faults.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/web/Masking.h"
#include "platform/LogFile.h"
#include "platform/TraceOutput.h"

#include <memory>

namespace vaq {
namespace {
// The lines in order, each ended by a line feed, in one buffer: as strings of their own, the log's short lines would
// take twice their text in the heap.
std::string logText;
// The buffer drops its oldest lines in steps of this, so that it is not moved at each line.
constexpr size_t kLogSlackBytes = 64 * 1024;

// Drops the oldest lines down to `bytes`, but never the newest line.
void keepLast(size_t bytes)
{
    if (logText.size() <= bytes)
        return;
    size_t cut = logText.find('\n', logText.size() - bytes - 1) + 1;
    if (cut >= logText.size())
        cut = logText.rfind('\n', logText.size() - 2) + 1; // 0 without an earlier line
    logText.erase(0, cut);
}
std::unique_ptr<LogFile> logFile;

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
    if (logText.capacity() < kMaxLogBytes + kLogSlackBytes)
        logText.reserve(kMaxLogBytes + kLogSlackBytes);
    const size_t start = logText.size();
    logText += maskSession(text);
    logText += '\n';
    if (logFile)
        logFile->write(std::string_view(logText).substr(start));
    if (logText.size() > kMaxLogBytes + kLogSlackBytes)
        keepLast(kMaxLogBytes);
}

std::string IOManager::keepLogIn(const std::string& path, const std::string& firstLine)
{
    logFile = std::make_unique<LogFile>(path, kMaxLogBytes / 2);
    logFile->write(firstLine);
    logFile->write(logText);
    if (!logFile->notice().empty())
        addLog(logFile->notice());
    return logFile->notice();
}

void IOManager::saveLog()
{
    if (logFile)
        logFile->sync();
}

bool IOManager::keepsLog()
{
    return logFile && logFile->isOpen();
}

std::string IOManager::getLog()
{
    keepLast(kMaxLogBytes);
    return std::exchange(logText, {});
}

void ErrorManager::output(const std::string& name, const std::string& text)
{
    IOManager::addLog(name + ":" + text);
}

} // namespace vaq
