// The arena: its three tabs and a challenge's result.
#include "server/pvp/Arena.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {

const TourStop kArena("Arena", {Screen::ArenaView}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::ArenaView);
    tour.waitFor("+40");
    tour.settle();
    tour.shot(Screen::ArenaView);
    tour.tap("tab_exchange");
    tour.waitFor("ถุงเหรียญ");
    tour.shot(Screen::ArenaView, "prizes");
    tour.tap("tab_history");
    tour.settle();
    // This picture has to come before the server step below, which fills the history.
    tour.shot(Screen::ArenaView, "emptyHistory");
    tour.onServer([](server::Call& call) {
        server::Arena arena(call);
        arena.addHistory({100024, "คนเฝ้าประตูเมือง", true, true, 24, Value::object()});
        arena.addHistory({100021, "ลมใต้ปีก", false, false, 25, Value::object()});
    });
    // Leaving the history and coming back opens the tab anew after the records were added. The
    // wait on the second record's name then proves that the list has been refreshed before the
    // picture.
    tour.tap("tab_challenge");
    tour.tap("tab_history");
    tour.waitFor("ลมใต้ปีก");
    tour.shot(Screen::ArenaView, "history");
});

} // namespace
} // namespace vaq::test
