// The dice board by touch: the list, the dice, the walk, every kind of event, the wheel and the end of a board.
#include "core/Parser.h"
#include "core/Reply.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "features/ernie/ErnieView.h"
#include "features/lobby/MenuBar.h"
#include "features/meet/MeetFight.h"
#include "features/meet/MeetManager.h"
#include "features/meet/MeetView.h"
#include "server/model/Heroes.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Spectator.h"

namespace vaq::test {
namespace {
using namespace testing;
using server::Call;
using server::Currency;
using server::Role;

// Squares of board 1 and their terrains.
constexpr int kQuizSquare = 3;
constexpr int kChestSquare = 5;
constexpr int kCampSquare = 6;
constexpr int kSpringSquare = 8;
constexpr int kForkSquare = 10;
constexpr int kStoneSquare = 13;
constexpr int kShrineSquare = 31;
constexpr int kBeforeShrine = 27; // where the two roads meet
constexpr int kTrapSquare = 35;
constexpr int kGoalSquare = 40;

/// Ten dice and six red ones.
void withDice(Call& call)
{
    Role role(call);
    role.pay(Currency::Dice, role.amount(Currency::Dice));
    role.pay(Currency::RedDice, role.amount(Currency::RedDice));
    role.give(Currency::Dice, 10);
    role.give(Currency::RedDice, 6);
}

void putPieceOn(GameDriver& game, int position)
{
    game.onServer([position](Call& call) {
        Value& meet = call.state("meet");
        meet.set("mapId", 1).set("pos", position).set("path", Value::array({position})).set("pending", 0);
    });
}

/// From the home screen onto board 1: by the list, unless the player stands on it.
void enterBoard(GameDriver& game)
{
    game.tap("HomeView/child_6");
    game.waitUntil([&] { return game.isOn(Screen::MeetList) || game.isOn(Screen::MeetView); }, "the dice board");
    if (game.isOn(Screen::MeetList)) {
        game.waitFor("ทางสายไผ่");
        game.tapText("ทางสายไผ่");
        game.waitForScreen(Screen::MeetView);
    }
    game.settle();
}

/// Throws a red die and waits for the walk's end.
void throwRed(GameDriver& game, int face)
{
    game.tap("MeetView/red");
    game.tap("mc_red/child_" + std::to_string(face));
    game.advance(700 * face + 800);
}

void passTitleCard(GameDriver& game)
{
    game.waitForScreen(Screen::MeetTitle);
    game.advance(1100);
    game.waitUntilGone(Screen::MeetTitle);
}

std::string meetState(GameDriver& game, const char* field)
{
    std::string value;
    game.onServer([&](Call& call) { value = call.state("meet")[field].toText(); });
    return value;
}

TEST(BoardJourney, AQuizARewardAndAFightWithASlotChanged)
{
    GameDriver game;
    game.enterAs(kVeteran, &withDice);
    enterBoard(game);
    EXPECT_EQ(game.lastArguments("meet_enterMap"), std::vector<std::string>{"1"});
    EXPECT_TRUE(game.sees("×10"));
    const double pieceWidth = game.node("MeetView/piece")->bounds().width;

    throwRed(game, 2);
    EXPECT_NEAR(game.node("MeetView/piece")->bounds().width, pieceWidth, 0.5) << "the piece lands at the size it stood";
    EXPECT_EQ(game.lastArguments("meet_startMove"), (std::vector<std::string>{"0", "2"}));
    EXPECT_TRUE(game.sees("×5")) << "a red die is spent";
    passTitleCard(game);
    EXPECT_TRUE(game.sees("A."));
    game.tap("MeetView/img_confirm");
    game.confirm(getLang("functions.meet.MeetQuestion_0"));
    EXPECT_EQ(game.sent("meet_processEvent"), 0);
    game.tap("MeetView/txt_2");
    game.tap("MeetView/txt_1");
    game.tap("MeetView/img_confirm");
    game.waitUntil([&] { return game.sent("meet_processEvent") == 1; });
    const std::vector<std::string> answer = game.lastArguments("meet_processEvent");
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_THAT(answer[1], AnyOf("1", "2", "3", "4"));
    game.settle();
    if (game.isOn(Screen::GetView))
        game.tap("GetView/ToggleTextButton");
    else
        game.confirm("บัณฑิต");

    throwRed(game, 2);
    EXPECT_EQ(viewOf<MeetView>(Screen::MeetView)->currentPosition(), kChestSquare);
    passTitleCard(game);
    game.waitForScreen(Screen::GetView);
    game.tap("GetView/ToggleTextButton");

    // The fight: the picker changes a slot first.
    throwRed(game, 1);
    passTitleCard(game);
    game.waitUntil([&] { return viewOf<MeetView>(Screen::MeetView)->fightPanel()->visible(); }, "the fight");
    game.settle();
    game.tap("child_1/HeroItem", 3);
    game.waitForScreen(Screen::HeroSelectView);
    game.tap("HeroSelectView/SelectItem", 5);
    game.tap("HeroSelectView/child_8");
    game.waitForScreen(Screen::MeetView);
    game.settle();
    EXPECT_THAT(game.lastArguments("champion_toggleActive"), ElementsAre(_, "4"));
    game.tap("btnFight");
    watchBattle(game);
    expectBalanceHeld(game); // what the fight won
    leaveResult(game);
    game.confirm("ท่าน");
    EXPECT_THAT(MeetManager::eventId, ElementsAre(AnyOf(1800003, 1800005), AnyOf(1800013, 1800014)));
}

TEST(BoardJourney, StaminaAChoiceExperienceTheWheelAndATrap)
{
    GameDriver game;
    game.enterAs(kVeteran, &withDice);
    putPieceOn(game, kCampSquare + 1);
    enterBoard(game);
    EXPECT_EQ(viewOf<MeetView>(Screen::MeetView)->currentPosition(), kCampSquare + 1);

    // The top bar tells when the next dice come: at the edition's midnight, half a day from the clock's noon.
    game.tap("MeetView/top");
    game.waitForScreen(Screen::MeetDetail);
    EXPECT_THAT(game.node<TextField>("MeetDetail/txt_count")->text(), StartsWith("11:59:"));
    game.tap("MeetDetail/img_btn");
    game.waitUntilGone(Screen::MeetDetail);

    throwRed(game, 1);
    passTitleCard(game);
    game.confirm(getLang("functions.meet.MeetView_0"));

    throwRed(game, kForkSquare - kSpringSquare);
    passTitleCard(game);
    game.waitForScreen(Screen::MeetChoose);
    game.tap("MeetChoose/btn_2");
    game.confirm("เดินผ่านไป");
    EXPECT_EQ(game.lastArguments("meet_processEvent"), (std::vector<std::string>{"0", "2"}));

    putPieceOn(game, kStoneSquare - 1);
    throwRed(game, 1);
    passTitleCard(game);
    game.confirm(getLang("functions.meet.MeetView_2"));

    // Every prize of the wheel is coins, which the prize box shows held.
    game.wire.received.connect([&game](const ScriptedServer::Request& request) {
        if (request.method != "lottery_prizeList")
            return;
        game.onServer([](Call& call) {
            Value coins = Value::array();
            for (int place = 0; place < ErnieView::kSlots; ++place)
                coins.push("coin#500");
            call.state("lottery2").set("prizes", coins).set("left", coins);
        });
    });
    putPieceOn(game, kBeforeShrine);
    throwRed(game, 1);
    passTitleCard(game);
    game.waitForScreen(Screen::ErnieView);
    game.tapText("หมุนเลย!");
    game.waitForScreen(Screen::ErnieBox);
    game.waitUntilGone(Screen::ErnieAnimation);
    expectBalanceHeld(game); // the prize
    game.tap("ErnieBox/child_6");
    game.tapText("ออก");
    game.waitForScreen(Screen::MeetView);
    EXPECT_EQ(viewOf<MeetView>(Screen::MeetView)->currentPosition(), kShrineSquare) << "the piece stayed";

    putPieceOn(game, kTrapSquare - 1);
    throwRed(game, 1);
    passTitleCard(game);
    game.waitFor("00:01:00");
    game.advance(61'000);
    EXPECT_FALSE(game.sees("00:00:00")) << "the trap has gone";
}

// The wheel's price comes off the client's gold when the prize shows. A balance that another screen's reply tells while
// the wheel turns has it off already, and the prize box takes it off no second time.
TEST(BoardJourney, ABalanceToldWhileTheWheelTurnsLeavesItsPriceTakenOnce)
{
    GameDriver game;
    game.enterAs(kVeteran, &withDice);
    enterBoard(game);
    putPieceOn(game, kBeforeShrine);
    throwRed(game, 1);
    passTitleCard(game);
    game.waitForScreen(Screen::ErnieView);
    game.tapText("หมุนเลย!"); // the first draw is free
    game.waitForScreen(Screen::ErnieBox);
    game.waitUntilGone(Screen::ErnieAnimation);
    game.tap("ErnieBox/child_6");
    game.waitUntilGone(Screen::ErnieBox);

    for (const bool told : {false, true}) {
        SCOPED_TRACE(told ? "a balance told meanwhile" : "nothing told meanwhile");
        game.tap("ErnieView/child_12"); // again, for a price
        game.settle();
        ASSERT_GT(viewOf<ErnieView>(Screen::ErnieView)->untakenPrice(), 0);
        if (told) {
            const Value role = game.storedOnServer("role");
            game.wire.replyOnce("player_status",
                Value::array({Value::object({{"msg", Msg::kBalance}, {"coin", role["coin"]}, {"cash", role["cash"]}})})
                    .json());
            bool answered = false;
            // Read as every screen reads its reply, which hands the balance to the player.
            Service::Instance().player_status([&answered](const std::string& text) {
                Parser::parse(text);
                answered = true;
            });
            game.waitUntil([&] { return answered; }, "the balance");
        }
        game.waitForScreen(Screen::ErnieBox);
        game.waitUntilGone(Screen::ErnieAnimation);
        expectBalanceHeld(game);
        game.tap("ErnieBox/child_6");
        game.waitUntilGone(Screen::ErnieBox);
    }
}

TEST(BoardJourney, LeavingInMidEventThenTheLastSquareAndBackToTheList)
{
    const ScratchFolder folder;
    playRun({.folder = folder.path()}, [](GameDriver& game) {
        game.enterAs(kVeteran, &withDice);
        putPieceOn(game, kQuizSquare - 1);
        enterBoard(game);
        throwRed(game, 1);
        passTitleCard(game);
        EXPECT_EQ(meetState(game, "pending"), "1800001");
    });

    // Back the next day in mid-event: the board is entered where the piece stands, and the dice still work.
    playRun({.folder = folder.path()}, [](GameDriver& game) {
        game.enterAs(kVeteran);
        enterBoard(game);
        EXPECT_EQ(viewOf<MeetView>(Screen::MeetView)->currentPosition(), kQuizSquare);
        putPieceOn(game, kGoalSquare - 2);
        game.tap("MeetView/random");
        game.waitUntil([&] { return game.sent("meet_startMove") == 1; });
        game.advance(6000);
        game.waitForScreen(Screen::ErnieView);
        EXPECT_EQ(meetState(game, "mapId"), "0");
        game.tap("GetView/ToggleTextButton");
        game.tapText("หมุนเลย!");
        game.waitForScreen(Screen::ErnieBox);
        game.waitUntilGone(Screen::ErnieAnimation);
        game.tap("ErnieBox/child_6");
        game.tapText("ออก");
        game.waitForScreen(Screen::MeetList);
        game.waitFor("1/3");
    });
}

TEST(BoardJourney, TheDiceWorkAgainAfterAMoveThatCameBackAsAnError)
{
    GameDriver game;
    game.enterAs(kVeteran, &withDice);
    enterBoard(game);
    game.wire.replyOnce("meet_startMove", R"({"msg":-1})");
    game.tap("MeetView/random");
    game.waitUntil([&] { return game.sent("meet_startMove") == 1; });
    game.confirm();
    game.wire.replyOnce("meet_startMove", R"([{"msg":1302,"state":0}])");
    game.tap("MeetView/random");
    game.waitFor(getLang("functions.meet.MeetView_6"));
    EXPECT_TRUE(game.sees("×8")) << "a refused throw keeps the count lowered";

    // A walk longer than a die can show: the die rests on six, and the piece goes all the way.
    game.wire.replyOnce("meet_startMove",
        R"([{"msg":1302,"state":1,"isOver":0,"data":"","eventId":"","movedPos":[1,2,3,4,5,6,7,8,9]}])");
    game.advance(1000);
    game.tap("MeetView/random");
    game.advance(10'000);
    EXPECT_EQ(viewOf<MeetView>(Screen::MeetView)->currentPosition(), 9);

    game.tap("MeetView/child_11");
    game.confirm(getLang("functions.meet.MeetView_5").substr(0, 30));
    game.waitForScreen(Screen::MeetList);
    EXPECT_EQ(meetState(game, "mapId"), "0");
}
} // namespace
} // namespace vaq::test
