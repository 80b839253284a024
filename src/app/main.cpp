#include "app/CommandLine.h"
#include "app/VaqMobile.h"
#include "base/Faults.h"
#include "core/web/Masking.h"
#include "display/MainLoop.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Window.h"

#include <fmt/format.h>
#include <set>

namespace {

using namespace vaq;

/// Once each: a fault may come again with every frame.
void printFault(Faults::Kind, const std::string& message)
{
    static std::set<std::string> printed;
    if (printed.insert(message).second)
        fmt::print(stderr, "vaq: {}\n", maskSession(message));
}

int run(const CommandLine& line)
{
    if (line.help || line.version) {
        fmt::print("{}", line.help ? CommandLine::kUsage : fmt::format("vaq {}\n", Application::kVersionNumber));
        return 0;
    }
    line.apply();
    Faults::reported().connect(&printFault);
    Window::open("Vaq", line.size);
    Audio::open();
    VaqMobile::launch();
    runMainLoop();
    Audio::close();
    Window::close();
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
