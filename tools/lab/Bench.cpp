/*
 * Gathers one set of named figures from the scenes, the starts, the tour and the soak, then prints
 * them in a fixed order. Scene runs come first and are reduced to medians; the starts, the tour's
 * peak and the soak then add to the same set. Costs are set against a bare window, as a ratio for
 * time and a difference for memory, so the start runs must come before the memory figure that
 * subtracts their bare peak. With `--child` one piece of work runs instead and its raw figures are
 * printed.
 */
#include "tools/lab/Bench.h"

#include "base/Text.h"
#include "tools/lab/bench/Memory.h"
#include "tools/lab/bench/Scenes.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace vaq::test {
namespace {
using namespace bench;

constexpr int kSceneRuns = 3;
constexpr int kStarts = 7;
constexpr int kQuickStarts = 3;
// A soak measures from the end of its warm-up.
constexpr int kLeastSoakLaps = 21;
constexpr const char* kOrder[] = {"frame_over_floor", "logic_ms_p99", "start_over_floor", "open_ms_max",
    "open_over_floor", "idle_frames", "list_5000_over_50", "rss_over_floor_mb", "soak_growth_mb"};

// The first run decides which names are kept: a name that a later run lacks throws from at(), and
// one that only a later run has is dropped. The list must not be empty.
Figures medians(const std::vector<Figures>& runs)
{
    Figures result;
    for (const auto& [name, value] : runs.front()) {
        std::vector<double> values;
        for (const Figures& run : runs)
            values.push_back(run.at(name));
        result[name] = median(values);
    }
    return result;
}

// Bare window and game in turns, so that both feel the same load of the machine.
void measureStart(Figures& report, int starts)
{
    std::vector<double> bare;
    std::vector<double> game;
    std::vector<double> barePeaks;
    for (int start = 0; start < starts; ++start) {
        double ms = 0;
        barePeaks.push_back(startAnew({"bench", "--child", "bare"}, ms).at("peak_mb"));
        bare.push_back(ms);
        startAnew({"bench", "--child", "start"}, ms);
        game.push_back(ms);
    }
    fmt::print(stderr, "start: bare window {:.0f} ms, zone screen {:.0f} ms\n", median(bare), median(game));
    // A ratio of medians, so one slow start moves neither side much: 900 ms over 300 ms gives 3.
    report["start_over_floor"] = median(game) / median(bare);
    report["bare_peak_mb"] = median(barePeaks);
}

int runChild(const std::string& kind, int soakLaps)
{
    Figures figures;
    if (kind == "bare")
        drawBareFrame();
    else if (kind == "start")
        startToZones();
    else if (kind == "scenes") // alone, for a profiler
        measureScenes(figures, true);
    else if (kind == "soak") // alone, for a profiler
        measureSoak(figures, true, soakLaps);
    else
        throw std::runtime_error("the bench has no child " + kind);
    for (const auto& [name, value] : figures)
        fmt::print("{} {}\n", name, value);
    return 0;
}

} // namespace

int runBench(std::vector<std::string> words)
{
    const bool quick = std::erase(words, "--quick") > 0;
    int soakLaps = 0;
    // A `--soak` with no word after it is left in place and ends in the throw below. A count under
    // the least is raised, so `--soak 5` runs 21 laps; without the option measureSoak gets 0.
    if (const auto laps = std::ranges::find(words, "--soak"); laps != words.end() && laps + 1 != words.end()) {
        soakLaps = std::max(toInt(*(laps + 1)), kLeastSoakLaps);
        words.erase(laps, laps + 2);
    }
    // Checked after the options are taken out, so that a child started by hand can take them too.
    if (words.size() == 2 && words[0] == "--child")
        return runChild(words[1], soakLaps);
    if (!words.empty())
        throw std::runtime_error("bench takes no more than --quick and --soak LAPS");

    std::vector<Figures> sceneRuns;
    for (int run = 0; run < (quick ? 1 : kSceneRuns); ++run)
        sceneRuns.push_back(inChild([&](Figures& report) { measureScenes(report, quick); }));
    Figures figures = medians(sceneRuns);
    measureStart(figures, quick ? kQuickStarts : kStarts);
    const double tourPeak = tourPeakMb();
    fmt::print(stderr, "peak of the tour {:.0f} MB, of a bare window {:.0f} MB\n", tourPeak, figures["bare_peak_mb"]);
    figures["rss_over_floor_mb"] = tourPeak - figures["bare_peak_mb"];
    figures.merge(inChild([&](Figures& report) { measureSoak(report, quick, soakLaps); }));

    // Every name listed must have been measured, or at() throws. The bare peak is not listed and
    // so stays unprinted. Three significant digits are kept: 0.01234 becomes 0.0123.
    for (const char* name : kOrder)
        fmt::print("{} {}\n", name, fmt::format("{:.3g}", figures.at(name)));
    return 0;
}

} // namespace vaq::test
