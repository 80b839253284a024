// A part of the player's own state that the server cannot read: the screen that needs it says so in a box that
// names the part, once, and the player goes on from where they were.
#include "server/frame/Database.h"
#include "tests/journeys/Journey.h"

namespace vaq::test {
namespace {

struct Needed {
    const char* part;
    Screen screen; ///< which asks for it as it first opens
};

const Needed kNeeded[] = {
    {"props", Screen::BagView},
    {"heroes", Screen::HeroList},
    {"mail", Screen::MessageView},
};

// A while on home, in which the game asks what it polls for.
constexpr int kIdleSeconds = 60;

TEST(DamagedPartJourney, TheScreenThatNeedsItNamesItOnceAndThePlayerGoesOn)
{
    const ScratchFolder folder;
    GameDriver game({.folder = folder.path()});
    game.enterAs("somchai");
    server::Database database(folder.path() + "/server.db");
    const int64_t id = Global::player->playerId;
    for (const Needed& needed : kNeeded) {
        SCOPED_TRACE(needed.part);
        const std::string whole =
            database.query("SELECT json FROM state WHERE owner = ? AND part = ?", {id, needed.part})[0][0].toText();
        database.query("UPDATE state SET json = ? WHERE owner = ? AND part = ?", {"{" + whole, id, needed.part});
        game.show(needed.screen);
        game.waitFor(fmt::format("“{}”", needed.part));
        EXPECT_THAT(game.cutOffTexts(), testing::IsEmpty());
        game.confirm(fmt::format("“{}”", needed.part));
        game.settle();
        EXPECT_TRUE(game.isOn(needed.screen));
        EXPECT_FALSE(game.isOn(Screen::RetryPanel));

        game.show(Screen::HomeView);
        const size_t asked = game.wire.requests().size();
        for (int second = 0; second < kIdleSeconds; ++second)
            game.skip(1000);
        EXPECT_FALSE(game.find("Alert")) << "asked " << game.wire.requests().size() - asked << " times since";
        EXPECT_FALSE(game.isOn(Screen::RetryPanel));
        database.query("UPDATE state SET json = ? WHERE owner = ? AND part = ?", {whole, id, needed.part});
        game.show(needed.screen);
        game.settle();
        EXPECT_FALSE(game.find("Alert")) << "mended";
        game.show(Screen::HomeView);
    }
}

} // namespace
} // namespace vaq::test
