/*
 * Taps through whatever holds up a battle until its result shows, then confirms that result.
 * watchBattle calls readTalk after every wait, since a dialogue can stand between waves, and
 * leaveResult takes over from the screen on which watchBattle stops.
 */
#include "tests/support/Spectator.h"

#include "base/Text.h"

namespace vaq::test {
namespace {
constexpr int64_t kLongestWaveMs = 600'000;
constexpr int kMostLines = 100;
} // namespace

std::string readTalk(GameDriver& game)
{
    std::string seen;
    game.settle();
    for (int line = 0; game.isOn(Screen::TalkView); ++line) {
        if (line == kMostLines)
            game.fail("the dialogue does not end");
        // The texts of one page are joined by line breaks, but the pages follow each other without
        // one.
        seen += join(game.texts(), "\n");
        game.tap("TalkView");
    }
    return seen;
}

void watchBattle(GameDriver& game, Screen result)
{
    const auto needsThePlayer = [&] {
        return game.isOn(result) || game.isOn(Screen::TalkView) || game.find("NextWarBtn");
    };
    while (!game.isOn(result)) {
        game.waitUntil(needsThePlayer, "the end of a wave", kLongestWaveMs);
        readTalk(game);
        if (game.find("NextWarBtn"))
            game.tap("NextWarBtn");
    }
    game.settle();
}

void leaveResult(GameDriver& game)
{
    game.waitUntil([&] { return game.find("img_SubmitkBtn") != nullptr; }, "the result");
    game.advance(3000);
    if (game.isOn(Screen::RoleLvUpBox))
        game.tap("RoleLvUpBox/btn_ok");
    game.tap("img_SubmitkBtn");
}

} // namespace vaq::test
