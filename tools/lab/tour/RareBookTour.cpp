// The rare books, the rob screen and the rob's result.
#include "features/rareBook/RobManager.h"
#include "features/war/WarData.h"
#include "server/model/Items.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
constexpr int kBook = 201011;

// The bag is filled while entering, before the screen opens: two copies of kBook, marked as
// protected.
const TourStop kRareBooks("RareBooks", {Screen::RareBook, Screen::BookRob, Screen::RobFightResult}, [](Tour& tour) {
    tour.enterAs(kVeteran, [](server::Call& call) {
        server::Bag bag(call);
        bag.add(kBook, 2);
        bag.setProtected(kBook, true);
    });
    tour.show(Screen::RareBook);
    tour.waitFor("คมทอง เล่ม 1");
    tour.settle();
    tour.shot(Screen::RareBook);
    tour.tap("books/BookItemRender", 3);
    tour.settle();
    tour.shot(Screen::RareBook, "notOwned");
    // Goes back from item 3, shot as not owned, to item 0 before the rob screen is opened.
    tour.tap("books/BookItemRender", 0);
    tour.tap("btn_rob");
    tour.waitForScreen(Screen::BookRob);
    tour.settle();
    tour.shot(Screen::BookRob);

    // Each case gives the shot's suffix, the fights and the book won: a win with the book, a loss
    // followed by a win without a book, and a single loss.
    for (const auto& [name, wins, book] : {std::tuple{"", Value::array({1}), kBook},
             std::tuple{"noBook", Value::array({0, 1}), 0}, std::tuple{"loss", Value::array({0}), 0}}) {
        // The outcome travels through this static member, not through the pop-up's data, which is
        // an empty WarData. It has to be set before popUp.
        RobManager::robResult = Value::object({{"isAWin", wins}, {"propId", book}});
        tour.popUp(Screen::RobFightResult, make<WarData>());
        tour.shot(Screen::RobFightResult, name);
        tour.tap("btn_confirm");
    }
});

} // namespace
} // namespace vaq::test
