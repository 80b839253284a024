// The player's own money on a pop-up that stays up follows the balance as any reply tells it, and a purchase's own
// reply brings the balance after it.
#include "data/player/Player.h"
#include "display/TextField.h"
#include "features/activity/ActivityView.h"
#include "features/quickBuy/QuickBuyManager.h"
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

struct Charge {
    const char* name;
    std::function<void(GameDriver&)> open;
    std::vector<std::string> refreshes; ///< the requests that follow and would tell the balance in their own reply
    std::function<void(GameDriver&)> buy;
};

void openEventPage(GameDriver& game, const std::string& page)
{
    if (!game.isOn(Screen::ActivityView)) {
        game.tap("MenuBar/img_22");
        game.waitForScreen(Screen::ActivityView);
        game.settle();
    }
    game.tap("strip/icon_" + page);
    game.settle();
}

// A reply read as one object that charged the player is taken by its own handler: with the refreshes that follow it
// answered with nothing to report, the coins and gold are still the server's.
TEST(MoneyJourney, EveryPurchaseReadAsOneObjectTakesTheBalanceItTells)
{
    constexpr int kGoldGoods = 204001;
    const Charge charges[] = {
        {"the flash sale", [](GameDriver& game) { openEventPage(game, ActivityView::ACTIVITY_SECOND_KILL); },
            {"activ_info", "activ_buy_getInfo"},
            [](GameDriver& game) {
                game.tap("page_7/item_1/img_second");
                game.waitUntil([&] { return static_cast<bool>(game.find("DropAlertEx")); }, "the sale's reward box");
                game.tap("DropAlertEx/child_9");
            }},
        {"the dice box", [](GameDriver& game) { game.popUp(Screen::AddDiceBox); }, {},
            [](GameDriver& game) { game.tap("AddDiceBox/child_23"); }},
        {"an item bought without asking", [](GameDriver&) {}, {},
            [](GameDriver&) { QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_PROP, kGoldGoods); }},
        // Last: its reels hold the window while they spin.
        {"the slot machine", [](GameDriver& game) { openEventPage(game, ActivityView::ACTIVITY_TIGER_MECHINE); },
            {"activ_info"}, [](GameDriver& game) { game.tap("page_6/child_0/child_0"); }},
    };
    GameDriver game;
    game.enterAs(kVeteran);
    for (const Charge& charge : charges) {
        SCOPED_TRACE(charge.name);
        charge.open(game);
        game.settle();
        const Value before = game.storedOnServer("role");
        for (const std::string& method : charge.refreshes)
            game.wire.replyOnce(method, R"([{"msg":3}])");
        charge.buy(game);
        game.settle();
        const Value after = game.storedOnServer("role");
        ASSERT_NE(std::pair(before["coin"].toInt64(), before["cash"].toInt64()),
            std::pair(after["coin"].toInt64(), after["cash"].toInt64()))
            << "the purchase charged";
        EXPECT_EQ(std::pair(int64_t{Global::player->coin}, int64_t{Global::player->cash}),
            std::pair(after["coin"].toInt64(), after["cash"].toInt64()))
            << "coins and gold";
    }
}

} // namespace
} // namespace vaq::test
