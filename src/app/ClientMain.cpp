#include "app/CommandLine.h"
#include "app/DesktopBox.h"
#include "app/StartupFault.h"
#include "app/VaqMobile.h"
#include "app/VaqMobileBase.h"
#include "base/Faults.h"
#include "base/StandardStreams.h"
#include "core/web/Masking.h"
#include "display/MainLoop.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Window.h"

#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <set>

namespace {

using namespace vaq;

// What vaq-play takes as a fault that the client has said itself, in its box where there is a desktop.
constexpr int kFaultSaid = 1;
constexpr int kFolderInUse = kFaultSaid;
constexpr int kNotShown = 1;
constexpr const char* kTitle = "Vaq";

/// False when another client holds the data folder: each would write the whole store over the other's changes.
bool holdDataFolder()
{
    const std::string& folder = Files::folders().storage;
    const FolderLock::Result lock = FolderLock::holdForLife(folder);
    if (lock.outcome == FolderLock::Outcome::Unlockable) {
        std::fprintf(stderr, "vaq: cannot lock the data folder %s (%s); a second vaq on it would not be stopped\n",
            folder.c_str(), lock.reason.c_str());
    } else if (lock.outcome == FolderLock::Outcome::HeldByAnother) {
        sayStartupFault(fmt::format("the game is already running: another vaq{} is running on the data folder {}, and "
                                    "only one may use it",
                            lock.holder ? fmt::format(" (process {})", lock.holder) : "", folder),
            kAlreadyOpen);
        return false;
    }
    return true;
}

/// Once each: a fault may come again with every frame. Not fmt::print, which throws when the write fails.
void printFault(Faults::Kind, const std::string& message)
{
    static std::set<std::string> printed;
    if (printed.insert(message).second)
        std::fprintf(stderr, "vaq: %s\n", maskSession(message).c_str());
}

int run(const CommandLine& line)
{
    if (line.help || line.version) {
        fmt::print("{}", line.help ? CommandLine::kUsage : fmt::format("vaq {}\n", Application::kVersionNumber));
        return 0;
    }
    if (line.message)
        return showMessageBox(kTitle, *line.message) ? 0 : kNotShown;
    line.apply();
    if (!holdDataFolder())
        return kFolderInUse;
    Faults::reported().connect(&printFault);
    Window::open(kTitle, line.size);
    Audio::open();
    VaqMobile::launch();
    runMainLoop();
    Audio::close();
    Window::close();
    // Said once the window has gone, so that the box is not behind it.
    if (const auto& farewell = Application::instance().farewell())
        sayStartupFault(farewell->detail, farewell->headline);
    return *Application::instance().exitCode();
}

} // namespace

int main(int argc, char** argv)
{
    openClosedStandardStreams();
    // A write past the limit of a file's size then fails as a full disk does, and is said where it matters, rather
    // than ending the client: the sound library's shared memory is such a file, and the sound goes quiet.
    std::signal(SIGXFSZ, SIG_IGN);
    // Standard error may be a pipe whose reader has gone (a terminal closed, a pager quit): its lines are then
    // lost, not the game. The connections to the server never raise it.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        endProcess(run(CommandLine::read({argv + 1, argv + argc})));
    } catch (const std::exception& error) {
        sayStartupFault(error.what());
        endProcess(kFaultSaid);
    }
}
