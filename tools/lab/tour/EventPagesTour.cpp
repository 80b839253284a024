// The hall's pages of tiers, chains, sales and prizes, each with the veteran's real state.
#include "features/activity/ActivityView.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {

void visitPage(Tour& tour, const char* page)
{
    ActivityView::instance()->gotoPage(page);
    tour.advance(1500);
    tour.shot(Screen::ActivityView, page);
}

const TourStop kEventPages("EventPages", {Screen::ActivityView}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::ActivityView, ActivityView::ACTIVITY_CASH_COST);
    tour.advance(1500);
    tour.shot(Screen::ActivityView, ActivityView::ACTIVITY_CASH_COST);
    for (const char* page :
        {ActivityView::ACTIVITY_RECHARGE_REBATE, ActivityView::ACTIVITY_TASKLIST, ActivityView::ACTIVITY_TASKLIST1,
            ActivityView::ACTIVITY_SECOND_KILL, ActivityView::ACTIVITY_GODDESS, ActivityView::ACTIVITY_TREASURE,
            ActivityView::ACTIVITY_SINGLE, ActivityView::ACTIVITY_CHRISTMAS, ActivityView::ACTIVITY_LEVEL_RANK})
        visitPage(tour, page);

    // Enlightenment with a hero and a skill chosen, by touch.
    ActivityView::instance()->gotoPage(ActivityView::ACTIVITY_DAMO_POINT);
    tour.advance(2500);
    tour.tap("page_16/child_6/GridHeroProfile");
    tour.advance(500);
    tour.tap("page_16/WishHeroItemRender");
    tour.advance(500);
    tour.tap("page_16/child_4/GridSkill");
    tour.advance(1000);
    tour.shot(Screen::ActivityView, ActivityView::ACTIVITY_DAMO_POINT);
});

// A player who has not recharged yet, to whom the first recharge still promises its prizes.
const TourStop kFirstRecharge("FirstRecharge", {Screen::ActivityView}, [](Tour& tour) {
    tour.enterAs("tourNewcomer");
    tour.show(Screen::ActivityView, ActivityView::ACTIVITY_FIRST_RECHARGE);
    tour.advance(1500);
    tour.shot(Screen::ActivityView, ActivityView::ACTIVITY_FIRST_RECHARGE);
});

} // namespace
} // namespace vaq::test
