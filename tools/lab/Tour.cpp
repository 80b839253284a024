/*
 * Runs each stop in a forked process of its own, a few at a time, and turns the faults found there
 * into exit codes that the parent counts. With a second size given, runTour() first has the stops
 * record their parts in windows built at either size, then plays them again in a window that
 * changes between the two, and each Tour compares what it shows with those files. Pictures are
 * matched by their running number, so a stop must take the same ones in the same order each time.
 */
#include "tools/lab/Tour.h"

#include "base/Faults.h"
#include "platform/Application.h"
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

std::string sizeName(PixelSize size)
{
    return fmt::format("{}x{}", size.width, size.height);
}

[[noreturn]] void visitInChild(const TourStop& stop, const TourPlan& plan)
{
    Faults::guard("stopped", [&] {
        Tour tour(plan, stop.name);
        stop.visit(tour);
        tour.finish();
        for (const Screen screen : stop.screens) {
            if (!tour.visited().contains(screen))
                Faults::content(std::string("no picture of ") + nameOf(screen));
        }
    });
    const std::vector<std::string> faults = takeFaults();
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}: {}\n", stop.name, fault);
    // Ends the child here: returning would let it go on with the parent's loop in visitAll() and
    // fork stops of its own.
    endProcess(faults.empty() ? 0 : 1);
}

/// Answers how many failed.
int visitAll(const std::vector<const TourStop*>& stops, const TourPlan& plan)
{
    std::map<pid_t, const TourStop*> running;
    int failures = 0;
    for (size_t next = 0; next < stops.size() || !running.empty();) {
        if (next < stops.size() && running.size() < kStopsAtOnce) {
            // fork() copies what stdio still holds, and without this flush parent and child could
            // both print it.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0)
                throw std::runtime_error("cannot start a process");
            if (child == 0)
                visitInChild(*stops[next], plan);
            running[child] = stops[next++];
            continue;
        }
        int status = 0;
        // Takes the child out of the running ones, which frees a place for the next stop. A
        // process that is not in the map gives an empty handle and is not counted.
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
    // Indexed by the screen's number: the empty string fills place 0, so the entries of the
    // included file have to follow in the order of the enum from 1 on.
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

Tour::Tour(const TourPlan& plan, std::string stopName)
    : GameDriver(plan.setup)
    , plan_(plan)
    , stopName_(std::move(stopName))
{
    if (!plan_.shownAt)
        return;
    // Both files must have been written by recording runs before this; readShots() throws when one
    // cannot be read.
    for (const PixelSize size : {builtAt(), *plan_.shownAt})
        expected_[{size.width, size.height}] = readShots(shotsFile(size));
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
    if (plan_.shownAt) {
        resizeWindow(*plan_.shownAt);
        takePicture(name, true);
        compareParts(name, *plan_.shownAt);
        resizeWindow(builtAt());
        takePicture(name, false);
        compareParts(name, builtAt());
    } else {
        takePicture(name, !plan_.isRecording);
        if (plan_.isRecording)
            recorded_.emplace_back(name, partsOnShow());
    }
    // Counted only after both comparisons, since compareParts() uses the number as the index into
    // the expected pictures of either size.
    ++shots_;
}

// compareParts() notices a picture too many or a different one, but not a tour that ends early;
// the count compared here does.
void Tour::finish()
{
    if (plan_.isRecording)
        writeShots(shotsFile(builtAt()), recorded_);
    else if (plan_.shownAt && shots_ != expected_.at({builtAt().width, builtAt().height}).size())
        Faults::content(stopName_ + " took another number of pictures than when its screens were built at one size");
}

std::string Tour::shotsFile(PixelSize size) const
{
    return plan_.outFolder + "/shown/" + sizeName(size) + "/" + stopName_ + ".txt";
}

// A picture also brings in the rows, texts and pages on their way, so what is on show is compared after one.
void Tour::takePicture(const std::string& name, bool isSaved)
{
    if (isSaved)
        savePicture(plan_.outFolder + "/" + name + ".png");
    else
        picture();
    // Looked for when recording too, so a text cut off at either built size fails the stop.
    for (const std::string& text : cutOffTexts())
        Faults::content("cut off in " + name + ": " + text);
}

// Between two frames, without moving the clock, so that what follows goes on as in a window of one size.
void Tour::resizeWindow(PixelSize size)
{
    Application::instance().resized.emit(size.width, size.height);
    settle();
}

void Tour::compareParts(const std::string& name, PixelSize size)
{
    const Shots& shots = expected_.at({size.width, size.height});
    // Names the size before the change as well: built at 800x600 and shown at 1024x768, the second
    // comparison reads "at 800x600 after 1024x768".
    const std::string where = fmt::format(
        "{} at {} after {}", name, sizeName(size), sizeName(size == builtAt() ? *plan_.shownAt : builtAt()));
    if (shots_ >= shots.size() || shots[shots_].first != name)
        return Faults::content(where + ": built at this size, the tour took another picture here");
    for (const std::string& line : differences(partsOnShow(), shots[shots_].second))
        Faults::content(where + ": " + line);
}

TourStop::TourStop(std::string name, std::vector<Screen> screens, std::function<void(Tour&)> visit)
    : name(std::move(name))
    , screens(std::move(screens))
    , visit(std::move(visit))
{
    // Keeps the address, so a stop has to stay where it is until the tour is over; a copy would
    // not be entered.
    all().push_back(this);
}

std::vector<const TourStop*>& TourStop::all()
{
    // Made on the first call, so stops that are static objects of other files can enter themselves
    // whichever is initialised first.
    static std::vector<const TourStop*> stops;
    return stops;
}

int runTour(const TourPlan& plan, const std::vector<std::string>& only)
{
    for (const std::string& name : only) {
        if (std::ranges::none_of(TourStop::all(), [&](const TourStop* stop) { return isWanted(*stop, name); }))
            throw std::runtime_error("the tour has no stop at " + name);
    }
    std::vector<const TourStop*> stops = TourStop::all();
    std::erase_if(stops, [&](const TourStop* stop) {
        return !only.empty() && std::ranges::none_of(only, [&](const auto& name) { return isWanted(*stop, name); });
    });

    std::filesystem::create_directories(plan.outFolder);
    int failures = 0;
    if (plan.shownAt) {
        // First what the screens show when built at either size, each in a window that keeps its size.
        for (const PixelSize size : {PixelSize{plan.setup.width, plan.setup.height}, *plan.shownAt}) {
            // shownAt stays unset, so the recording tours neither resize nor read the files that
            // they are about to write.
            TourPlan recording{.setup = plan.setup, .outFolder = plan.outFolder, .isRecording = true};
            recording.setup.width = size.width;
            recording.setup.height = size.height;
            std::filesystem::create_directories(plan.outFolder + "/shown/" + sizeName(size));
            failures += visitAll(stops, recording);
        }
    }
    // The tours of the second pass read the recorded files, so they start only when every
    // recording succeeded. Without a second size, failures is still 0 here.
    if (failures == 0)
        failures = visitAll(stops, plan);
    int classes = 0;
    failures += only.empty() ? countUnvisitedScreens(classes) : 0;
    if (only.empty())
        fmt::print("tour: {} stops over {} screen classes, {} faults; the pictures are in {}\n", stops.size(), classes,
            failures, plan.outFolder);
    else
        fmt::print("tour: {} stops, {} faults; the pictures are in {}\n", stops.size(), failures, plan.outFolder);
    return failures == 0 ? 0 : 1;
}

} // namespace vaq::test
