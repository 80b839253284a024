// Long waits and large numbers: what the client asks afterwards comes at the pace of play, never as a burst.
#include "data/player/Player.h"
#include "display/TextField.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ScreenQuery.h"

namespace vaq::test {
namespace {
using namespace testing;

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;

struct Stall {
    const char* name;
    bool isServerDown; ///< it refuses at once, where a stall runs into the time-out
    int64_t waitMs; ///< with the retry panel up
};

TEST(QueueJourney, AChatPollThatWaitsLongForTheRetryPanelSendsNoBurstAfterIt)
{
    for (const Stall& stall :
        {Stall{"a reply held back", false, 10 * kMinute}, Stall{"a server down", true, 30 * kSecond}}) {
        SCOPED_TRACE(stall.name);
        playRun({}, [&](GameDriver& game) {
            game.enterAs();
            game.tap("bottom/child_5");
            game.waitForScreen(Screen::ChatRoom);
            game.advance(3 * kSecond);
            ASSERT_EQ(game.sent("chat_getMsg"), 1);

            if (stall.isServerDown)
                game.wire.dropOnce("chat_getMsg");
            else
                game.wire.stallOnce("chat_getMsg");
            game.advance(3 * kSecond);
            if (!stall.isServerDown) {
                game.fill(game.node("ChatRoom/StageTextInput"), "hi");
                game.tapText("ส่ง"); // waits behind the poll, then behind the retry panel
            }
            game.waitForScreen(Screen::RetryPanel);
            game.advance(stall.waitMs);
            const int before = game.sent("chat_getMsg");
            EXPECT_EQ(before, 2);
            EXPECT_EQ(game.sent("chat_sendMsg"), 0);

            game.wire.replyOnce("chat_getMsg", R"({"msgs":[{"playerId":9001,"nickname":"ดาบไร้ชื่อ","msg":"ครั้งเดียว"}]})");
            game.tap("RetryPanel/child_1");
            game.advance(kSecond);
            EXPECT_LE(game.sent("chat_getMsg") - before, 2);
            const auto line = [](const Ref<TextField>& text) {
                return text->text().find("ครั้งเดียว") != std::string::npos;
            };
            EXPECT_EQ(std::ranges::count_if(shownTexts(), line), 1); // the polls meanwhile did not ask it again
            game.advance(9 * kSecond);
            EXPECT_LE(game.sent("chat_getMsg") - before, 5); // the one sent again, then one each 3 s
            EXPECT_EQ(game.sent("chat_sendMsg"), stall.isServerDown ? 0 : 1);
        });
    }
}

TEST(QueueJourney, ARewardOfManyLevelsAsksForThePlayerRecordOnce)
{
    GameDriver game;
    game.enterAs("newcomer");
    ASSERT_EQ(Global::player->level, 1);
    game.popUp(Screen::LoginAwardView);
    game.tap("tab_2");
    game.wire.replyOnce("cdkey_enter", R"({"msg":2101,"income":"exp#2147483647"})");
    const int before = game.sent("player_getInfo");
    game.fill(game.node("LoginAwardView/StageTextInput"), "LEVELS");
    game.tap("LoginAwardView/child_2/child_0");
    game.waitForScreen(Screen::RoleLvUpBox);
    game.advance(kSecond);
    EXPECT_EQ(game.sent("player_getInfo") - before, 1);
}

} // namespace
} // namespace vaq::test
