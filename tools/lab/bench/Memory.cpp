/*
 * Measures memory at the tour's peak and its growth over long play, and holds two short starts
 * that draw, flush a first line and so can be timed from outside. The soak plays laps of screens
 * and battles in one client, takes its baseline after a warm-up, and compares the end with it.
 * Before each figure it waits for set-aside picture blocks to go, so that both ends are measured
 * in the same state.
 */
#include "tools/lab/bench/Memory.h"

#include "app/Settings.h"
#include "app/VaqMobile.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "display/Texture.h"
#include "platform/Files.h"
#include "platform/Gl.h"
#include "platform/Memory.h"
#include "platform/Secrets.h"
#include "tests/support/Battles.h"
#include "tests/support/FaultWatch.h"
#include "tools/lab/Tour.h"
#include "tools/lab/bench/Scenes.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <thread>

namespace vaq::test::bench {
namespace {

constexpr double kKbPerMb = 1024;
constexpr int kBattlesPerLap = 5;
// Past the warm-up the caches, the in-memory log and the heap's own lists have filled: what grows after it grows
// with play.
constexpr int kWarmUpLaps = 20;
// Both totals include the warm-up: 60 laps leave 40 that are measured, 30 leave 10.
constexpr int kLaps = 60;
constexpr int kQuickLaps = 30;
constexpr int kLapsBetweenReports = 1;
constexpr std::chrono::milliseconds kSetAsidePoll{20};

// A block set aside for a picture goes back within its lifetime when the driver takes none: a figure taken while one
// waits counts it, 5 MB for a large page.
void awaitSetAsideGone()
{
    // The steady clock runs on in real time whatever the game's manual clock does. After twice the
    // lifetime the wait gives up without an error, so a stuck block cannot hang the soak.
    const auto deadline = std::chrono::steady_clock::now() + 2 * Memory::kSetAsideLifetime;
    while (Memory::setAsideCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kSetAsidePoll);
}

// Each screen that opens without data, and back.
void lap(GameDriver& game)
{
    for (const Screen screen : kBarePopUps) {
        game.popUp(screen);
        game.step();
        Global::viewManager->removePopUp(screen);
    }
    for (const Screen screen : kBareScreens) {
        game.show(screen);
        game.step();
    }
}

void battle(GameDriver& game)
{
    // The win view must be up before its button can be tapped, and the war scene gone before the
    // next lap or battle starts on top of it.
    playFight(game, fightMonsters(game, kFoes));
    game.waitForScreen(Screen::WinView, kFightMs);
    game.tap("img_SubmitkBtn");
    game.waitUntilGone(Screen::WarScene);
}

void play(GameDriver& game, int laps)
{
    // One lap is 6 pop-ups, 13 screens and 5 battles, so the full 60 laps play 300 battles.
    for (int round = 0; round < laps; ++round) {
        // What the test server records is not the client's.
        game.wire.forgetRequests();
        lap(game);
        for (int fight = 0; fight < kBattlesPerLap; ++fight)
            battle(game);
    }
}

} // namespace

double tourPeakMb()
{
    // RUSAGE_CHILDREN covers all children that a process has waited for. In a process of its own
    // the tour's children are not mixed with others that the bench has started.
    const Figures figures = inChild([](Figures& report) {
        startManualClock();
        watchFaults();
        const ScratchFolder pictures;
        if (runTour({.outFolder = pictures.path()}, {}) != 0)
            throw std::runtime_error("the tour failed");
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        // For children ru_maxrss is the largest single one, not their sum.
        report["peak_mb"] = static_cast<double>(usage.ru_maxrss) / kKbPerMb;
    });
    return figures.at("peak_mb");
}

void measureSoak(Figures& report, bool quick, int laps)
{
    startManualClock();
    GameDriver game;
    game.drawsFrames = true;
    game.enterAs();
    play(game, kWarmUpLaps);
    // The baseline needs the same wait as the later figures: a block counted here but gone at the
    // end would hide growth.
    awaitSetAsideGone();
    const double warm = residentMb();
    const double warmHeap = heapInUseMb();
    const int warmPages = Texture::livePages();
    const auto tell = [](int done) {
        const ResidentParts resident = residentParts();
        fmt::print(stderr,
            "soak: after {} laps {:.2f} MB resident ({:.2f} anonymous, {:.2f} of files), {:.2f} MB of heap in use, "
            "{:.2f} MB free in its arenas, {} pictures\n",
            done, residentMb(), resident.anonymousMb, resident.fileMb, heapInUseMb(), heapFreeMb(),
            Texture::livePages());
    };
    tell(kWarmUpLaps);
    if (laps == 0)
        laps = quick ? kQuickLaps : kLaps;
    // Counting starts at the warm-up, so `laps` of 20 or less plays nothing more. The minimum
    // above one step keeps the last round from running past `laps`.
    for (int done = kWarmUpLaps; done < laps;) {
        const int more = std::min(kLapsBetweenReports, laps - done);
        play(game, more);
        done += more;
        awaitSetAsideGone();
        tell(done);
    }
    const double grown = residentMb() - warm;
    fmt::print(stderr, "soak: from lap {} to lap {}: {:+.2f} MB resident, {:+.2f} MB of heap, {:+d} pictures\n",
        kWarmUpLaps, laps, grown, heapInUseMb() - warmHeap, Texture::livePages() - warmPages);
    // Resident growth is the one figure reported, and it is negative when memory was given back.
    // Heap and picture counts go to stderr, where they help to tell what grew.
    report["soak_growth_mb"] = grown;
}

void drawBareFrame()
{
    Stage::instance().resize(GameSetup{}.width, GameSetup{}.height);
    Stage::instance().render();
    // Waits until the driver has carried out the drawing, so that the line below is not written
    // early.
    Gl::finish();
    fmt::print("drawn 1\n");
    // Stdout into a pipe is buffered in full: without the flush the first line would wait for the
    // process to end, and startAnew would time that instead. The peak follows after, outside the
    // timed part.
    std::fflush(stdout);
    fmt::print("peak_mb {}\n", peakMb());
}

void startToZones()
{
    startManualClock();
    const ScratchFolder folder;
    ScriptedServer wire;
    const auto zone = Value::object(
        {{"serverId", "1"}, {"serverName", "ยอดเมฆา"}, {"gameServerURL", wire.url()}, {"status", 1}, {"features", 0}});
    // The reply and both addresses must be in place before the launch, as the client asks for its
    // zones while it starts.
    wire.reply("game_activ", Value::array({zone}).json());
    Settings::zoneListUrl = wire.url();
    Settings::gameServerUrl = wire.url();
    // Storage and documents lie in a new scratch folder, so nothing saved by an earlier run shapes
    // this start.
    Files::folders() = {packFolder(), folder.path() + "/storage", folder.path() + "/documents"};
    Secrets::useMemory();
    Driver driver(GameSetup{}.width, GameSetup{}.height);
    VaqMobile::launch();
    driver.waitUntil([] {
        const auto view = Global::viewManager->instanceOf(Screen::SelectZoneControl);
        return view && view->isOnStage();
    });
    // Drawn means with every picture and text in place: the first frame takes on all the texts.
    TextField::finishWaiting();
    Stage::instance().render();
    // A frame may ask for further pictures or texts, so finishing and rendering repeat until a
    // frame leaves neither waiting.
    while (Texture::isStreaming() || TextField::isWaiting()) {
        if (!Texture::finishStreaming())
            throw std::runtime_error("the zone screen's pictures did not arrive");
        TextField::finishWaiting();
        Stage::instance().render();
    }
    Gl::finish();
    fmt::print("drawn 1\n");
    std::fflush(stdout);
}

} // namespace vaq::test::bench
