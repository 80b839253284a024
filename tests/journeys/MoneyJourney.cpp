// The player's own money on a pop-up that stays up follows the balance as any reply tells it.
#include "data/player/Player.h"
#include "display/TextField.h"
#include "tests/journeys/Journey.h"

namespace vaq::test {
namespace {

struct Figure {
    const char* name;
    std::function<void(GameDriver&)> open;
    const char* path;
};

TEST(MoneyJourney, TheGoldOnAPopUpThatStaysUpFollowsTheBalance)
{
    const Figure figures[] = {
        {"the horn box",
            [](GameDriver& game) {
                game.show(Screen::ChatRoom);
                game.tap("ChatRoom/child_5");
            },
            "AddHornBox/child_16"},
        {"the board's dice purchase", [](GameDriver& game) { game.popUp(Screen::MeetBuy); }, "MeetBuy/txt_has"},
    };
    GameDriver game;
    game.enterAs(kVeteran);
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.name);
        figure.open(game);
        game.settle();
        const int64_t gold = Global::player->cash;
        EXPECT_EQ(game.node<TextField>(figure.path)->text(), std::to_string(gold));
        replyWithBalance(gold + 7, Global::player->coin);
        EXPECT_EQ(game.node<TextField>(figure.path)->text(), std::to_string(gold + 7));
    }
}

} // namespace
} // namespace vaq::test
