// The events hall: every page, and the money trees' shake pop-ups.
#include "features/activity/ActivityView.h"
#include "features/activity/moneyTree/MoneyTreePage.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {

// The login prize page is never asked for by name: the hall is shown without a page and the first
// picture is labelled with it, so it must stay the page the hall opens on.
const TourStop kEvents("Events", {Screen::ActivityView}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::ActivityView);
    tour.advance(1000);
    tour.shot(Screen::ActivityView, ActivityView::ACTIVITY_LOGIN_PRIZE);
    for (const char* page :
        {ActivityView::ACTIVITY_EXCHANGE_CODE, ActivityView::ACTIVITY_SPIRIT_RECOVER, ActivityView::ACTIVITY_WISH}) {
        ActivityView::instance()->gotoPage(page);
        tour.advance(1000);
        tour.shot(Screen::ActivityView, page);
    }
    // The slot machine is kept out of the loop above because its first picture is taken in mid
    // spin, 1200 ms after the tap. The prize pop-up that follows is waited for and tapped before
    // the hall turns to the next page.
    ActivityView::instance()->gotoPage(ActivityView::ACTIVITY_TIGER_MECHINE);
    tour.advance(1000);
    tour.tap("page_6/child_0/child_0");
    tour.advance(1200);
    tour.shot(Screen::ActivityView, "6.spinning");
    tour.waitForScreen(Screen::GetView);
    tour.tap("GetView/child_5");
    ActivityView::instance()->gotoPage(ActivityView::ACTIVITY_WISH);
    tour.advance(1000);
    tour.tap("page_10/hero");
    tour.advance(500);
    tour.shot(Screen::ActivityView, "10.chooser");
    tour.tap("heroes/WishHeroItemRender");
    tour.advance(1000);
    tour.shot(Screen::ActivityView, "10.chosen");

    // Between two rounds the slot machine tells when the next one opens.
    tour.skip(7 * 24 * 3'600'000LL);
    // The hall still stands on the wish page after the chooser steps, so the slot machine has to
    // be opened again to show its closed state.
    ActivityView::instance()->gotoPage(ActivityView::ACTIVITY_TIGER_MECHINE);
    tour.advance(1000);
    tour.shot(Screen::ActivityView, "6.closed");
});

// Each tree grows once it is first looked at; the pictures show it grown, waiting for its shake.
const TourStop kMoneyTrees(
    "MoneyTrees", {Screen::CoinAnimation, Screen::CashAnimation, Screen::VipCashAnimation}, [](Tour& tour) {
        tour.enterAs();
        tour.show(Screen::ActivityView, ActivityView::ACTIVITY_COIN_TREE);
        tour.advance(1000);
        tour.shot(Screen::ActivityView, "3.growing");
        // Opening the coin tree above and the other two here gives all three trees their first
        // look, so the single skip below lets them all grow. A tree left out of this part would
        // not be ready when its pop-up is awaited.
        for (const char* page : {ActivityView::ACTIVITY_CASH_TREE, ActivityView::ACTIVITY_VIP_TREE}) {
            ActivityView::instance()->gotoPage(page);
            tour.advance(1000);
        }
        tour.skip(2 * 3'600'000);
        const std::pair<const char*, Screen> trees[] = {{ActivityView::ACTIVITY_COIN_TREE, Screen::CoinAnimation},
            {ActivityView::ACTIVITY_CASH_TREE, Screen::CashAnimation},
            {ActivityView::ACTIVITY_VIP_TREE, Screen::VipCashAnimation}};
        for (const auto& [page, popUp] : trees) {
            ActivityView::instance()->gotoPage(page);
            // Nothing is tapped: going to a grown tree's page is what should bring up its pop-up.
            // The page and the pop-up are then shot one after the other, with no time let pass
            // between the two.
            tour.waitForScreen(popUp);
            tour.advance(500);
            tour.shot(Screen::ActivityView, page);
            tour.shot(popUp);
        }
    });

} // namespace
} // namespace vaq::test
