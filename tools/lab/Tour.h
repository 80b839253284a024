// The tour opens every screen with real data and takes its picture. A feature adds its stops in tour/:
//
//   const TourStop kBag("Bag", {Screen::BagView}, [](Tour& tour) {
//       tour.enterAs();
//       tour.show(Screen::BagView);
//       tour.shot(Screen::BagView);
//   });
//
// Each stop has a client and a server of its own.
#pragma once

#include "tests/support/GameDriver.h"
#include "tools/lab/ShownParts.h"

#include <optional>
#include <set>

namespace vaq::test {

struct TourPlan {
    /// The window that the screens are built in.
    GameSetup setup;
    std::string outFolder;
    /// Set, the window goes to this size for each picture and back after. At both sizes every part must lie where it
    /// lies on the same screens built at that size, as tours that only write down what is on show found them.
    std::optional<PixelSize> shownAt;
    /// Writes down what is on show at each picture, in a folder of the size below outFolder, and saves no picture.
    bool isRecording = false;
};

class Tour : public GameDriver {
public:
    Tour(const TourPlan& plan, std::string stopName);

    /// Writes <Screen>.png, or <Screen>.<state>.png. The screen must be on show, with no text cut off.
    void shot(Screen screen, const std::string& state = "");
    /// For what is no screen.
    void shot(const std::string& name);
    /// After the last picture of the stop.
    void finish();

    const std::set<Screen>& visited() const { return visited_; }

private:
    PixelSize builtAt() const { return {plan_.setup.width, plan_.setup.height}; }
    std::string shotsFile(PixelSize size) const;
    void takePicture(const std::string& name, bool isSaved);
    void resizeWindow(PixelSize size);
    void compareParts(const std::string& name, PixelSize size);

    TourPlan plan_;
    std::string stopName_;
    std::set<Screen> visited_;
    Shots recorded_;
    std::map<std::pair<int, int>, Shots> expected_; // by width and height
    size_t shots_ = 0;
};

struct TourStop {
    /// `screens` are those that it takes a picture of.
    TourStop(std::string name, std::vector<Screen> screens, std::function<void(Tour&)> visit);

    static std::vector<const TourStop*>& all();

    std::string name;
    std::vector<Screen> screens;
    std::function<void(Tour&)> visit;
};

/// Visits the stops named in `only`, by their own name or a screen's, or all. Gives the process's exit code.
int runTour(const TourPlan& plan, const std::vector<std::string>& only);

} // namespace vaq::test
