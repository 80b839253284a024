/*
 * Runs the client from command line to exit code. Help, version and message requests are answered
 * before the data folder is locked. A normal start applies the options, locks the folder, opens
 * window and audio, launches the client and stays in the main loop until that returns. A normal
 * end and a caught exception both leave through endProcess.
 */
#include "app/CommandLine.h"
#include "app/VaqMobile.h"
#include "app/VaqMobileBase.h"
#include "base/Faults.h"
#include "core/web/Masking.h"
#include "display/MainLoop.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <fmt/format.h>
#include <set>

namespace {

using namespace vaq;

constexpr int kFolderInUse = 1;
constexpr int kNotShown = 1;
constexpr const char* kTitle = "Vaq";

/// False when another client holds the data folder: each would write the whole store over the other's changes.
bool holdDataFolder()
{
    const std::string& folder = Files::folders().storage;
    const FolderLock::Result lock = FolderLock::holdForLife(folder);
    // A folder that cannot be locked only brings a warning and the start goes on; a lock held by
    // another process stops it.
    if (lock.outcome == FolderLock::Outcome::Unlockable) {
        fmt::print(stderr, "vaq: cannot lock the data folder {} ({}); a second vaq on it would not be stopped\n",
            folder, lock.reason);
    } else if (lock.outcome == FolderLock::Outcome::HeldByAnother) {
        const std::string line = fmt::format("another vaq{} is running on the data folder {}: only one may use it",
            lock.holder ? fmt::format(" (process {})", lock.holder) : "", folder);
        fmt::print(stderr, "vaq: {}\n", line);
        VaqMobileBase::appendLog(line + "\n");
        showMessageBox(kTitle, line);
        return false;
    }
    return true;
}

/// Once each: a fault may come again with every frame.
void printFault(Faults::Kind, const std::string& message)
{
    static std::set<std::string> printed;
    // The set compares messages as they were reported; masking applies only to the printed text.
    if (printed.insert(message).second)
        fmt::print(stderr, "vaq: {}\n", maskSession(message));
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
    // Connected before the window, the audio and the client start, so that faults reported while
    // they do are printed too.
    Faults::reported().connect(&printFault);
    Window::open(kTitle, line.size);
    Audio::open();
    VaqMobile::launch();
    runMainLoop();
    Audio::close();
    Window::close();
    // The exit code must be set by the time the main loop returns, since it is read here without a
    // test.
    return *Application::instance().exitCode();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        endProcess(run(CommandLine::read({argv + 1, argv + argc})));
    } catch (const std::exception& error) {
        fmt::print(stderr, "vaq: {}\n", error.what());
        endProcess(1);
    }
}
