// The dice board: the list, a board with its dice and events, and its pop-ups.
#include "features/meet/MeetFight.h"
#include "features/meet/MeetManager.h"
#include "features/meet/MeetPrefix.h"
#include "features/meet/MeetTitle.h"
#include "features/meet/MeetView.h"
#include "server/model/Role.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
/// The veteran on board 1, at a square, with its chain of events.
void standOnBoard(Tour& tour, int position)
{
    // The board is written into the server's state before the player enters. With a mapId stored,
    // the same tap on the home screen leads to the board itself, where kBoardList, which stores
    // none, arrives at the list.
    tour.enterAs(kVeteran, [position](server::Call& call) {
        call.state("meet") = Value::object({{"mapId", 1}, {"pos", position}, {"path", Value::array({position})}});
    });
    tour.tap("HomeView/child_6");
    tour.waitForScreen(Screen::MeetView);
    tour.advance(1000);
}

void showEvent(Tour& tour, int eventId)
{
    // The id is given twice, joined by a comma: 1800004 becomes "1800004,1800004".
    MeetManager::setEventId(Value(std::to_string(eventId) + "," + std::to_string(eventId)));
    MeetManager::showEvent();
    tour.advance(500);
}

const TourStop kBoardList("BoardList", {Screen::MeetList, Screen::MeetDetail}, [](Tour& tour) {
    tour.enterAs();
    tour.tap("HomeView/child_6");
    tour.waitForScreen(Screen::MeetList);
    tour.advance(500);
    tour.shot(Screen::MeetList);
    tour.tap("MeetList/child_9");
    tour.shot(Screen::MeetList, "rule");
    tour.tap("meetTop");
    tour.waitForScreen(Screen::MeetDetail);
    tour.shot(Screen::MeetDetail);
});

const TourStop kBoard("Board", {Screen::MeetView, Screen::MeetTitle, Screen::MeetChoose}, [](Tour& tour) {
    standOnBoard(tour, 9);
    tour.shot(Screen::MeetView);
    tour.tap("MeetView/red");
    tour.shot(Screen::MeetView, "faces");
    tour.tap("mc_red/child_1");
    // The picture must fall within the walk, before the title of the event on the new square comes
    // up, which is waited for next.
    tour.advance(350);
    tour.shot(Screen::MeetView, "walk");
    tour.waitForScreen(Screen::MeetTitle);
    tour.advance(1200);
    tour.waitForScreen(Screen::MeetChoose);
    tour.shot(Screen::MeetChoose);
    // The choice is taken down by hand instead of being answered, so that it does not stand over
    // the quiz that follows.
    Global::viewManager->removePopUp(Screen::MeetChoose);

    // The showEvent helper would let 500 ms pass before returning. Here the title itself is to be
    // caught as soon as it is up, so the two calls are made directly.
    MeetManager::setEventId(Value(1800001));
    MeetManager::showEvent();
    tour.waitForScreen(Screen::MeetTitle);
    tour.shot(Screen::MeetTitle);
    tour.advance(1200);
    tour.shot(Screen::MeetView, "quiz");
    // The answer's outcome is fixed before it is sent, so the tour always goes on with event
    // 1800016, whichever answer the server holds to be right. Only one request is answered this
    // way; later ones are not touched by it.
    tour.wire.replyOnce("meet_processEvent", R"({"type":6,"eventId":"1800016"})");
    tour.tapText("A.");
    tour.tapText("ตอบ");
    tour.waitForScreen(Screen::MeetTitle);
    tour.advance(1500);

    showEvent(tour, 1800004);
    tour.confirm();
    tour.advance(1000);
    tour.shot(Screen::MeetView, "fight");
    // The fight is only looked at. Its panel is closed so the trap can be shown on a free board.
    viewOf<MeetView>(Screen::MeetView)->fightPanel()->close();

    showEvent(tour, 1800006);
    tour.advance(3000);
    tour.shot(Screen::MeetView, "trap");
});

const TourStop kDiceShop("DiceShop", {Screen::MeetBuy, Screen::AddDiceBox, Screen::MeetPrefix}, [](Tour& tour) {
    tour.enterAs();
    tour.tap("HomeView/child_6");
    tour.waitForScreen(Screen::MeetList);
    // The pop-ups of this stop are opened directly, over the list, and each is removed before the
    // next so that none covers another's picture.
    tour.popUp(Screen::MeetBuy);
    tour.tap("MeetBuy/child_0/img_add");
    tour.tap("MeetBuy/child_1/img_add");
    tour.shot(Screen::MeetBuy);
    Global::viewManager->removePopUp(Screen::MeetBuy);
    tour.popUp(Screen::AddDiceBox);
    tour.shot(Screen::AddDiceBox);
    Global::viewManager->removePopUp(Screen::AddDiceBox);
    // The callback does nothing because the tour ends on this picture and never enters the board.
    tour.popUp(Screen::MeetPrefix, BoardEntry{1, [] {}});
    tour.shot(Screen::MeetPrefix);
});
} // namespace
} // namespace vaq::test
