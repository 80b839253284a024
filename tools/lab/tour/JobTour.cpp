// Hero jobs: the slots, the hero picker and the two reward pop-ups.
#include "data/IncomeManager.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
void openJobs(Tour& tour)
{
    tour.tap("HomeView/child_11");
    tour.waitForScreen(Screen::JobView);
    tour.waitFor("ช่องว่าง");
}

// Starts from JobView with at least one free slot, since it taps the text of an empty one. It ends
// still on JobSelect, so the caller has to tap btn_back itself.
void sendToWork(Tour& tour, int heroIndex, int jobTab)
{
    tour.tapText("ช่องว่าง แตะเพื่อส่งจอมยุทธ์ไปทำงาน");
    tour.waitForScreen(Screen::JobSelect);
    tour.tap("JobSelect/n_3_" + std::to_string(jobTab));
    tour.tap("JobSelect/JobSetlectItem", heroIndex);
    tour.tap("JobSelect/btn_start");
    tour.advance(1500);
}

// The first hero is sent by hand rather than through sendToWork, because shots are taken between
// the taps.
const TourStop kJobs("Jobs", {Screen::JobView, Screen::JobSelect, Screen::FastGetView}, [](Tour& tour) {
    tour.enterAs();
    openJobs(tour);
    tour.shot(Screen::JobView, "empty");
    tour.tapText("ช่องว่าง แตะเพื่อส่งจอมยุทธ์ไปทำงาน");
    tour.waitForScreen(Screen::JobSelect);
    tour.tap("JobSelect/n_3_2");
    tour.tap("JobSelect/JobSetlectItem", 1);
    tour.shot(Screen::JobSelect);
    // The job tab changes after the hero was tapped, so btn_start is pressed on tab 1 and not on
    // tab 2 of the shot before.
    tour.tap("JobSelect/n_3_1");
    tour.shot(Screen::JobSelect, "herbs");
    tour.tap("JobSelect/btn_start");
    tour.advance(1500);
    tour.tap("JobSelect/btn_back");
    tour.waitForScreen(Screen::JobView);
    sendToWork(tour, 2, 0);
    tour.tap("JobSelect/btn_back");
    tour.waitForScreen(Screen::JobView);
    tour.advance(1500);
    tour.shot(Screen::JobView);
    // Jumps ahead so that the jobs started above are over, then opens JobView again to show them
    // as finished.
    tour.skip(1'900'000);
    tour.show(Screen::JobView);
    tour.advance(1500);
    tour.shot(Screen::JobView, "finished");
    tour.tapText("รับทั้งหมด");
    tour.waitForScreen(Screen::FastGetView);
    tour.shot(Screen::FastGetView);
});

const TourStop kJobGain("JobGain", {Screen::JobGainView}, [](Tour& tour) {
    tour.enterAs();
    // The reward is built from text, so this pop-up needs no job to be run first.
    tour.popUp(Screen::JobGainView, IncomeManager::unpackIncome("obj#202000#3;obj#203004#1;coin#500"));
    tour.shot(Screen::JobGainView);
});
} // namespace
} // namespace vaq::test
