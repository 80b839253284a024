/*
 * Points the client's global state at scratch folders, a scripted server and a recording screen
 * manager, then runs its loop by hand. A test acts, calls settle or wait, and reads what the views
 * wrote down; wait relies on settle to finish the work that each move of the clock sets off.
 */
#include "tests/support/BareClient.h"

#include "core/Config.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Loop.h"
#include "platform/Secrets.h"
#include "tests/support/Patience.h"

#include <chrono>

namespace vaq::test {

std::nullptr_t RecordingViews::note(const std::string& operation, const std::string& subject)
{
    calls_.push_back(operation + " " + subject);
    // Converts to whichever Ref the calling override returns, so the client gets no dialog object
    // back.
    return nullptr;
}

void RecordingViews::opened(const std::string& operation, Screen screen, const ViewData& data)
{
    lastData = data;
    note(operation, nameOf(screen));
}

BareClient::BareClient()
{
    Files::folders() = {packFolder(), scratch.path() + "/storage", scratch.path() + "/documents"};
    Secrets::useMemory();
    Global::viewManager = views;
    Global::playerID = kPlayer;
    Global::session = kSession;
    Global::zone = 0;
    Config::url = server.url();
    IOManager::init();
}

void BareClient::settle()
{
    // Measured in real time, because the client's own clock stands still while settling and would
    // never reach a deadline.
    const auto deadline = std::chrono::steady_clock::now() + kHangPatience;
    // A request that has just been given up is noticed by the server one turn later.
    for (int quietTurns = 0; quietTurns < 2;) {
        Loop::turn();
        quietTurns = Loop::hasPosted() || Loop::pendingIo() != 0 ? 0 : quietTurns + 1;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the client does not come to rest");
    }
}

void BareClient::wait(int64_t ms)
{
    constexpr int64_t kStepMs = 100;
    // wait(250) settles, then advances by 100, 100 and 50; zero or less only settles.
    for (settle(); ms > 0; ms -= kStepMs) {
        Clock::advance(std::min(ms, kStepMs));
        settle();
    }
}

} // namespace vaq::test
