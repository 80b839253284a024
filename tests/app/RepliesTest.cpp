/*
 * Feeds JSON replies to Parser and checks where their records end: with a listener that changes
 * Global or shows a box, or back with the caller in a MsgTable keyed by message id. The listeners
 * must be registered before the first parse, which the fixture's constructor does. Boxes are then
 * read from views, and a box's confirm callback is called by hand to see whether Shell::exitGame
 * fires. The duration test at the end needs no client.
 */
#include "app/MsgListeners.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Shell.h"
#include "data/IncomeManager.h"
#include "data/player/Player.h"
#include "tests/support/BareClient.h"
#include "tests/support/FaultWatch.h"

#include <gmock/gmock.h>

namespace vaq::test {
namespace {
using namespace testing;

struct RepliesTest : Test, BareClient {
    RepliesTest() { initMsgListeners(); }

    static std::string box(const std::string& key) { return "alert " + getLang(key); }
};

TEST_F(RepliesTest, TheCallerGetsWhatNoListenerTook)
{
    // The second 712 replaces the first, so n reads 2. Id 203 is written as text and still reaches
    // its listener. Id 0, the record without an id and the bare 8 leave no key in the table.
    const MsgTable table = Parser::parseMsg(R"([{"msg":712,"n":1},{"msg":"203","coin":5,"cash":"7"},{"msg":1103},
        {"msg":1101,"income":"coin#1"},{"msg":0},{"state":1},8,{"msg":712,"n":2},{"msg":1102,"income":"coin#2"}])");
    EXPECT_THAT(table.keys(), ElementsAre(712, 1103));
    EXPECT_EQ(table.at(712)["n"].toInt(), 2);
    EXPECT_EQ(Global::player->coin, 5);
    EXPECT_EQ(Global::player->cash, 7);
    EXPECT_EQ(IncomeManager::popIncome()->coin, 2);

    EXPECT_THAT(Parser::parseMsg(R"({"msg":777})").keys(), ElementsAre(777));
    EXPECT_EQ(Parser::parse(R"({"state":1})")["state"].toInt(), 1);
    EXPECT_THAT(views->take(), IsEmpty());
}

TEST_F(RepliesTest, ErrorsAndSystemRecordsReachThePlayer)
{
    const std::string login = "addPopUp LoginView";
    // Ids 4, 7 and 8 open the login view before their box, so the order of the list matters. A 2
    // without showtext gives an empty box, a 3 gives none. Unreadable text is quoted up to 120
    // characters, so 130 x's lose ten, and a session id is masked even where the reply breaks off
    // inside it.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"msg":-1})", {box("message.ErrorListener_2")}},
        {R"({"msg":-2})", {box("message.ErrorListener_1")}},
        {R"({"msg":-3})", {box("message.ErrorListener_0")}},
        {R"({"msg":1})", {box("message.SystemListener_3")}},
        {R"([{"msg":2,"showtext":"hello"},{"msg":3},{"msg":2}])", {"alert hello", "alert "}},
        {R"([{"msg":4}])", {login, box("message.SystemListener_2")}},
        {R"({"msg":7})", {login, box("message.SystemListener_1")}},
        {R"({"msg":8})", {login, box("message.SystemListener_0")}},
        {"", {box("utils.Parser_1") + "-.-"}},
        {std::string(130, 'x'), {box("utils.Parser_2") + std::string(120, 'x')}},
        {R"({"msg":110,"sessionid":"secr)", {box("utils.Parser_2") + R"({"msg":110,"sessionid":"***)"}},
    };
    for (const auto& [reply, shown] : cases) {
        Parser::parse(R"({"msg":712})");
        EXPECT_EQ(Parser::parseMsg(reply).size(), 0) << reply;
        EXPECT_EQ(views->take(), shown) << reply;
    }
}

TEST_F(RepliesTest, AClosedServerEndsTheGameOnlyAfterLogin)
{
    int exits = 0;
    Shell::exitGame.connect([&] { ++exits; });
    // False has to come first: exits adds up over both passes, so it must still be 0 after the
    // first and 1 after the second.
    for (const bool isInGame : {false, true}) {
        Global::isInGame = isInGame;
        Parser::parse(R"([{"msg":1,"showtext":"back at noon"},{"msg":110}])");
        EXPECT_TRUE(Global::isServerClosed);
        EXPECT_EQ(views->lastBox.text, "back at noon");
        call(views->lastBox.confirm);
        EXPECT_EQ(exits, isInGame ? 1 : 0);
    }
    Global::isIOS = true;
    Parser::parse(R"({"msg":1})");
    EXPECT_FALSE(views->lastBox.hasConfirmButton);
    // A reply without record 1 lowers the flag again, while the 110 that shared a reply with the 1
    // above left it up.
    Parser::parse("{}");
    EXPECT_FALSE(Global::isServerClosed);
}

// The server's database moved, deleted or replaced under it: a box in Thai names the file and says what to do, and
// in the game the client ends after it, as nothing more would be kept.
TEST_F(RepliesTest, ALostDatabaseIsNamedInABoxThatEndsTheGame)
{
    int exits = 0;
    Shell::exitGame.connect([&] { ++exits; });
    for (const bool isInGame : {false, true}) {
        Global::isInGame = isInGame;
        EXPECT_EQ(Parser::parseMsg(R"([{"msg":9,"file":"/home/somchai/vaq/server.db"}])").size(), 0);
        EXPECT_THAT(views->lastBox.text,
            AllOf(StartsWith("ไฟล์ข้อมูลของเกม /home/somchai/vaq/server.db ถูกย้าย ลบ หรือแทนที่"), HasSubstr("เปิดเกมอีกครั้ง")));
        call(views->lastBox.confirm);
        EXPECT_EQ(exits, isInGame ? 1 : 0);
    }
}

// A login that the server cannot read its player's part for: a box in Thai names the part and says what to do, and
// the game goes on, as another account may still log in.
TEST_F(RepliesTest, ADamagedPartIsNamedInABoxThatLeavesTheGameBe)
{
    int exits = 0;
    Shell::exitGame.connect([&] { ++exits; });
    EXPECT_EQ(Parser::parseMsg(R"([{"msg":-4,"part":"role"}])").size(), 0);
    EXPECT_THAT(
        views->lastBox.text, AllOf(StartsWith("ข้อมูลส่วน “role” ของตัวละครในบัญชีนี้เสียหาย"), HasSubstr("เข้าสู่ระบบอีกครั้ง")));
    call(views->lastBox.confirm);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(Global::isServerClosed);
}

TEST_F(RepliesTest, AListenerThatThrowsLosesOnlyItsOwnRecord)
{
    struct Thrower : IMsgListener {
        void doSomeThing(const Value&) override { throw std::runtime_error("boom"); }
        std::vector<int> getListeningMsgID() const override { return {Msg::kNothing}; }
    };
    // The same listener is refused as "system" and accepted as "thrower", so the name decides and
    // not the message id.
    EXPECT_ANY_THROW(MsgManager::registerListener("system", make<Thrower>()));
    MsgManager::registerListener("thrower", make<Thrower>());
    EXPECT_THAT(Parser::parseMsg(R"([{"msg":3},{"msg":712}])").keys(), ElementsAre(712));
    EXPECT_THAT(views->take(), ElementsAre(box("manager.MsgManager_0") + "3"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("消息监听器 3出错：\nboom")));
}

TEST(Durations, AreCutToWholeParts)
{
    // 360,123,999 ms is 100 h, 2 min, 3 s and 999 ms: the rest is cut, not rounded, and the hours
    // run on past 24.
    EXPECT_EQ(Parser::parseTime(360'123'999), "100:02:03");
    EXPECT_EQ(Parser::parseDayTime(0), "00:00:00");
    // 90,061 s is one day of 86,400 s plus 3,661 s, which is 01:01:01. With no whole day, as for
    // 0, the day part is left out.
    EXPECT_EQ(Parser::parseDayTime(90'061'000), "1" + getLang("utils.Parser_0") + "01:01:01");
}

} // namespace
} // namespace vaq::test
