// The tournament: the entry before and after the start, a group at each stage, the bets and the rewards.
#include "platform/Clock.h"
#include "server/pvp/Tournament.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
using server::Tournament;

/// Lets time pass until the tournament's round stands that far.
void skipTo(Tour& tour, int64_t elapsed)
{
    // Whatever is still under way is finished before the clock is read, so that the distance is
    // worked out from a steady moment.
    tour.settle();
    const int64_t now = Clock::epoch() % Tournament::kCycle;
    // Adding a cycle before the remainder keeps the distance from going negative. With a cycle of
    // 100, going from 90 to 20 gives (20 - 90 + 100) % 100 = 30, and going from 20 to 90 gives 170
    // % 100 = 70. Time thus only moves forward, and a target that has already passed is reached in
    // the next round.
    tour.skip((elapsed - now + Tournament::kCycle) % Tournament::kCycle);
    tour.settle();
}

const TourStop kContend("Tournament",
    {Screen::ContendFirstView, Screen::ContendGroupView, Screen::BetView, Screen::BetPlayerView, Screen::ContendReward},
    [](Tour& tour) {
        tour.enterAs();
        // The stages below are visited in the order of the round. Swapping two of them would make
        // skipTo run on into the following round, where the bet placed here no longer belongs.
        skipTo(tour, Tournament::kStart - 15 * Tournament::kSecond);
        tour.show(Screen::ContendFirstView);
        tour.waitFor("เริ่มการแข่งขันในอีก");
        tour.shot(Screen::ContendFirstView);
        tour.tap("btn_help");
        tour.shot(Screen::ContendFirstView, "help");
        tour.tapAt({441, 950});

        skipTo(tour, Tournament::kStart + 10 * Tournament::kSecond);
        // The entry is shown again after the start, and the wait on its new text makes sure the
        // countdown is no longer what gets shot.
        tour.show(Screen::ContendFirstView);
        tour.waitFor("การแข่งขันเริ่มแล้ว!");
        tour.shot(Screen::ContendFirstView, "started");
        tour.tap("txt_enter");
        tour.waitForScreen(Screen::ContendGroupView);
        // The text says that no bet has been made on this group, so this picture must come before
        // bet_coin is tapped.
        tour.waitFor("ยังไม่ได้ทายผลกลุ่มนี้");
        tour.shot(Screen::ContendGroupView);
        tour.tap("btn_bet_1");
        tour.waitForScreen(Screen::BetView);
        tour.shot(Screen::BetView);
        tour.tap("bet_coin");
        tour.settle();
        tour.shot(Screen::BetView, "placed");
        tour.tap("BetView/btn_close");
        tour.shot(Screen::ContendGroupView, "bet");
        tour.tap("bracket/cell_2");
        tour.waitForScreen(Screen::BetPlayerView);
        tour.shot(Screen::BetPlayerView);
        tour.tap("BetPlayerView/btn_close");

        skipTo(tour, Tournament::kFinalSemis + 5 * Tournament::kSecond);
        tour.tap("tab_1");
        tour.waitFor("ประกาศผลในอีก");
        tour.shot(Screen::ContendGroupView, "fighting");
        // Ten seconds past the moment the winner is known leave room for the result to reach the
        // screen; the wait on the winner's heading then confirms it.
        skipTo(tour, Tournament::kWinnerKnown + 10 * Tournament::kSecond);
        tour.tap("tab_5");
        tour.waitFor("ผู้ชนะกลุ่ม");
        tour.shot(Screen::ContendGroupView, "winner");

        tour.popUp(Screen::ContendReward);
        tour.shot(Screen::ContendReward);
        tour.tap("tab_1");
        tour.shot(Screen::ContendReward, "gold");
        tour.tap("tab_2");
        tour.shot(Screen::ContendReward, "coins");
        tour.tap("ContendReward/btn_close");
    });

} // namespace
} // namespace vaq::test
