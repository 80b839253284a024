/*
 * Turns the command line into one run of the tour, the monkey or the bench, and ends the process
 * with its result. Options are taken out of the word list one by one, so what remains is either
 * the tour's screen names or, for the monkey, a mistake. Errors in the words are thrown as
 * exceptions and end up in main, which prints them and exits with 1.
 */
#include "base/Faults.h"
#include "base/Text.h"
#include "tests/support/FaultWatch.h"
#include "tools/lab/Bench.h"
#include "tools/lab/Monkey.h"
#include "tools/lab/Tour.h"

namespace {

using namespace vaq;
using namespace vaq::test;

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 4096;
constexpr const char* kUsage = R"(Usage: vaq-lab tour --out DIR [--size WxH] [--from WxH] [Screen...]
       vaq-lab monkey --seed N --touches N [--hostile] [--frames]
       vaq-lab monkey --reachable
       vaq-lab bench [--quick]

  tour    opens each screen with real data and writes <Screen>.png; --from builds the screens in a window of
          that size, takes each picture after the window has gone to --size and goes back, and fails on a
          control that lies elsewhere than on the same screen built at either size
  monkey  plays at random, the same way for the same seed; --hostile also spoils the replies;
          --frames draws frames as the game does, not only a picture of each screen;
          --reachable lists the screens that a player can reach
  bench   prints what the client costs, as "name value" lines; --quick plays a shorter soak
)";

/// Takes an option and its value out of the words; empty when it is not given.
std::string takeOption(std::vector<std::string>& words, const std::string& name)
{
    // Takes the first occurrence; a second one stays among the words.
    const auto found = std::ranges::find(words, name);
    if (found == words.end())
        return "";
    // The name as the last word has no value after it. Any other next word is taken as the value,
    // even one that looks like an option.
    if (found + 1 == words.end())
        throw std::runtime_error(name + " needs a value");
    // Copied before the erase, which moves later words into this place.
    const std::string value = *(found + 1);
    words.erase(found, found + 2);
    return value;
}

/// A whole number given as such: a seed or a count that is mistyped would otherwise play as 0 and pass.
std::optional<int> takeWhole(std::vector<std::string>& words, const std::string& name)
{
    const std::string text = takeOption(words, name);
    // The number must print back as the very same text: "12x" and "007" do not, and neither does
    // the empty text of an option that was not given.
    if (std::to_string(toInt(text)) != text)
        return {};
    return toInt(text);
}

std::optional<PixelSize> takeSize(std::vector<std::string>& words, const std::string& name)
{
    const std::string size = takeOption(words, name);
    if (size.empty())
        return {};
    const auto sides = split(size, "x");
    const auto fits = [](const std::string& side) {
        return toInt(side) >= kSmallestSide && toInt(side) <= kLargestSide;
    };
    // Both limits are allowed: 100x4096 passes, while 720 alone, 720x1280x1 and 50x1280 throw.
    if (sides.size() != 2 || !std::ranges::all_of(sides, fits))
        throw std::runtime_error(name + " takes a width and a height, such as 720x1280");
    return PixelSize{toInt(sides[0]), toInt(sides[1])};
}

int tour(std::vector<std::string> words)
{
    const GameSetup standard;
    const PixelSize size = takeSize(words, "--size").value_or(PixelSize{standard.width, standard.height});
    const std::optional<PixelSize> from = takeSize(words, "--from");
    TourPlan plan{.outFolder = takeOption(words, "--out")};
    if (plan.outFolder.empty())
        throw std::runtime_error("tour needs --out DIR");
    // With --size 720x1280 --from 1080x1920 the screens are built at 1080x1920 and shown at
    // 720x1280. Without --from they are built at --size, and `shownAt` stays unset.
    const PixelSize built = from.value_or(size);
    plan.setup.width = built.width;
    plan.setup.height = built.height;
    if (from)
        plan.shownAt = size;
    startManualClock();
    watchFaults();
    // The options are gone by now, so the words left over are passed on as the screens to visit.
    return runTour(plan, words);
}

int monkey(std::vector<std::string> words)
{
    // Matches when it is the single word; beside others it stays in the list and is refused below
    // as a leftover.
    if (words == std::vector<std::string>{"--reachable"}) {
        fmt::print("{}\n", join(reachableScreens(), " "));
        return 0;
    }
    const std::optional<int> seed = takeWhole(words, "--seed");
    const std::optional<int> touches = takeWhole(words, "--touches");
    // std::erase removes every copy and returns how many there were, so a repeated flag does no
    // harm.
    const bool isHostile = std::erase(words, "--hostile") > 0;
    const bool drawsFrames = std::erase(words, "--frames") > 0;
    const std::optional<int> frameMs = takeWhole(words, "--frame-ms");
    const std::optional<int> homeAt = takeWhole(words, "--home-at");
    // Seed and touches are required, and an unknown or repeated option is caught as a word left
    // over. The seed may be negative, the touches may not be 0, and absent optional numbers pass
    // as 0.
    if (!seed || !touches || *touches < 1 || !words.empty() || frameMs.value_or(0) < 0 || homeAt.value_or(0) < 0)
        throw std::runtime_error(
            "monkey takes --seed N --touches N [--hostile] [--frames [--frame-ms MS]] [--home-at TOUCHES]");
    // Giving --frame-ms turns frame drawing on even without --frames.
    const MonkeyPlan plan{.seed = *seed,
        .touches = *touches,
        .isHostile = isHostile,
        .drawsFrames = drawsFrames || frameMs.has_value(),
        .frameMs = frameMs.value_or(0),
        .homeAt = homeAt.value_or(0)};
    startManualClock();
    return runMonkey(plan);
}

int run(const std::string& command, const std::vector<std::string>& words)
{
    if (command == "tour")
        return tour(words);
    if (command == "monkey")
        return monkey(words);
    if (command == "bench")
        return runBench(words);
    // Asked for, the usage is a result: stdout and 0. After an unknown or absent command it is an
    // error: stderr and 2, apart from the 1 of a failed run.
    fmt::print(command == "--help" ? stdout : stderr, kUsage);
    return command == "--help" ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // The words start after the command. With no command argc is 1, and the minimum makes both
        // ends of the range equal, so the list is empty instead of starting past the end.
        endProcess(run(argc > 1 ? argv[1] : "", {argv + std::min(argc, 2), argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "vaq-lab: {}\n", error.what());
        endProcess(1);
    }
}
