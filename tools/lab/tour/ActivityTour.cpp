// The events hall: every page, and the money trees' shake pop-ups.
#include "features/activity/ActivityView.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {

const TourStop kEvents("Events", {Screen::ActivityView}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::ActivityView);
    tour.advance(1000);
    tour.shot(Screen::ActivityView, ActivityView::ACTIVITY_LOGIN_PRIZE);
    for (const char* page : {ActivityView::ACTIVITY_SPIRIT_RECOVER}) {
        ActivityView::instance()->gotoPage(page);
        tour.advance(1000);
        tour.shot(Screen::ActivityView, page);
    }
});

} // namespace
} // namespace vaq::test
