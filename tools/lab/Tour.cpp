#include "tools/lab/Tour.h"

#include "base/Faults.h"
#include "tests/support/FaultWatch.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace vaq::test {
namespace {
constexpr size_t kStopsAtOnce = 4;

bool isWanted(const TourStop& stop, const std::string& name)
{
    return stop.name == name || std::ranges::any_of(stop.screens, [&](Screen each) { return nameOf(each) == name; });
}

[[noreturn]] void visitInChild(const TourStop& stop, const GameSetup& setup, const std::string& outFolder)
{
    Faults::guard("stopped", [&] {
        Tour tour(setup, outFolder);
        stop.visit(tour);
        for (const Screen screen : stop.screens) {
            if (!tour.visited().contains(screen))
                Faults::content(std::string("no picture of ") + nameOf(screen));
        }
    });
    const std::vector<std::string> faults = takeFaults();
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}: {}\n", stop.name, fault);
    endProcess(faults.empty() ? 0 : 1);
}

/// Answers how many failed.
int visitAll(const std::vector<const TourStop*>& stops, const GameSetup& setup, const std::string& outFolder)
{
    std::map<pid_t, const TourStop*> running;
    int failures = 0;
    for (size_t next = 0; next < stops.size() || !running.empty();) {
        if (next < stops.size() && running.size() < kStopsAtOnce) {
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0)
                throw std::runtime_error("cannot start a process");
            if (child == 0)
                visitInChild(*stops[next], setup, outFolder);
            running[child] = stops[next++];
            continue;
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (ended && status != 0) {
            fmt::print(stderr, "{}: {}\n", ended.mapped()->name, WIFSIGNALED(status) ? "CRASHED" : "FAILED");
            ++failures;
        }
    }
    return failures;
}

// The others only pass on to a screen that has one.
bool hasLayout(Screen screen)
{
    constexpr const char* kFiles[] = {
        "",
#define VAQ_SCREEN(name, file, group) file,
#include "core/Screens.def"
#undef VAQ_SCREEN
    };
    return *kFiles[static_cast<int>(screen)] != '\0';
}

/// Every class of the screen registry that has a layout must have a stop; answers how many have none.
int countUnvisitedScreens(int& classes)
{
    int count = 0;
    for (const Screen screen : allScreens()) {
        if (!hasLayout(screen))
            continue;
        ++classes;
        const auto visits = [screen](const TourStop* stop) { return std::ranges::count(stop->screens, screen) > 0; };
        if (std::ranges::none_of(TourStop::all(), visits)) {
            fmt::print(stderr, "no stop visits {}\n", nameOf(screen));
            ++count;
        }
    }
    return count;
}
} // namespace

Tour::Tour(const GameSetup& setup, std::string outFolder)
    : GameDriver(setup)
    , outFolder_(std::move(outFolder))
{
}

void Tour::shot(Screen screen, const std::string& state)
{
    settle();
    // A screen that another one makes for itself (the home's animation) is on show under its class name.
    if (!isOn(screen) && !find(nameOf(screen)))
        fail(std::string(nameOf(screen)) + " is not on show");
    visited_.insert(screen);
    shot(nameOf(screen) + (state.empty() ? "" : "." + state));
}

void Tour::shot(const std::string& name)
{
    settle();
    savePicture(outFolder_ + "/" + name + ".png");
    for (const std::string& text : cutOffTexts())
        Faults::content("cut off in " + name + ": " + text);
}

TourStop::TourStop(std::string name, std::vector<Screen> screens, std::function<void(Tour&)> visit)
    : name(std::move(name))
    , screens(std::move(screens))
    , visit(std::move(visit))
{
    all().push_back(this);
}

std::vector<const TourStop*>& TourStop::all()
{
    static std::vector<const TourStop*> stops;
    return stops;
}

int runTour(const GameSetup& setup, const std::string& outFolder, const std::vector<std::string>& only)
{
    for (const std::string& name : only) {
        if (std::ranges::none_of(TourStop::all(), [&](const TourStop* stop) { return isWanted(*stop, name); }))
            throw std::runtime_error("the tour has no stop at " + name);
    }
    std::vector<const TourStop*> stops = TourStop::all();
    std::erase_if(stops, [&](const TourStop* stop) {
        return !only.empty() && std::ranges::none_of(only, [&](const auto& name) { return isWanted(*stop, name); });
    });

    std::filesystem::create_directories(outFolder);
    int classes = 0;
    const int failures = visitAll(stops, setup, outFolder) + (only.empty() ? countUnvisitedScreens(classes) : 0);
    if (only.empty())
        fmt::print("tour: {} stops over {} screen classes, {} faults; the pictures are in {}\n", stops.size(), classes,
            failures, outFolder);
    else
        fmt::print("tour: {} stops, {} faults; the pictures are in {}\n", stops.size(), failures, outFolder);
    return failures == 0 ? 0 : 1;
}

} // namespace vaq::test
