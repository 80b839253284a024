// The events hall: every page, and the money trees' shake pop-ups.
#include "features/activity/ActivityView.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {

const TourStop kEvents("Events", {Screen::ActivityView}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::ActivityView, ActivityView::ACTIVITY_SPIRIT_RECOVER);
    tour.advance(1000);
    tour.shot(Screen::ActivityView, ActivityView::ACTIVITY_SPIRIT_RECOVER);
});

} // namespace
} // namespace vaq::test
