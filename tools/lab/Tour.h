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

#include <set>

namespace vaq::test {

class Tour : public GameDriver {
public:
    Tour(const GameSetup& setup, std::string outFolder);

    /// Writes <Screen>.png, or <Screen>.<state>.png. The screen must be on show, with no text cut off.
    void shot(Screen screen, const std::string& state = "");
    /// For what is no screen.
    void shot(const std::string& name);

    const std::set<Screen>& visited() const { return visited_; }

private:
    std::string outFolder_;
    std::set<Screen> visited_;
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
int runTour(const GameSetup& setup, const std::string& outFolder, const std::vector<std::string>& only);

} // namespace vaq::test
