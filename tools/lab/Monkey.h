// Plays at random, replayably, and fails on a fault or on a state from which a player could not go on.
#pragma once

#include <string>
#include <vector>

namespace vaq::test {

struct MonkeyPlan {
    /// An odd seed plays a new player, an even one the veteran.
    int seed = 0;
    int touches = 0;
    /// Replies are spoiled too; caught errors are then allowed.
    bool isHostile = false;
    /// Frames are drawn as the game draws them, not only for a picture of each screen.
    bool drawsFrames = false;
    /// With frames drawn, the least time between two of them; 0 is the display's refresh.
    int frameMs = 0;
    /// The run goes home after this many touches too, tells its memory there and plays on: what the rest of a
    /// longer run keeps, measured in one process. 0 is none.
    int homeAt = 0;
};

/// The process's exit code.
int runMonkey(const MonkeyPlan& plan);
/// The screens that a player can reach, which a set of seeds should cover together.
std::vector<std::string> reachableScreens();

} // namespace vaq::test
