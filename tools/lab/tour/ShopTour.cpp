// The shop with recruitment and its pop-ups, recharge, VIP and the bag.
#include "core/Config.h"
#include "data/IncomeManager.h"
#include "data/handover/HeroReveal.h"
#include "features/shop/BatchBuy.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
// Recruits one hero the way a player would, then opens the card panel directly and ends with the
// shop's other pages.
const TourStop kShop("Shop",
    {Screen::ShopView, Screen::ComposeAnimation, Screen::HeroPanel, Screen::HeroCardPanel, Screen::BatchBuy},
    [](Tour& tour) {
        tour.enterAs("newcomer");
        tour.show(Screen::ShopView);
        tour.shot(Screen::ShopView);
        tour.tap("child_12/bg_employ");
        tour.waitForScreen(Screen::ComposeAnimation);
        tour.shot(Screen::ComposeAnimation);
        // No tap lies between the two waits: the animation gives way to HeroPanel by itself.
        tour.waitForScreen(Screen::HeroPanel);
        tour.shot(Screen::HeroPanel);
        tour.tap("HeroPanel/bg_ok");
        tour.popUp(Screen::HeroCardPanel, RevealedHero{ManagerHero::getChampion_one(600019), 50});
        tour.shot(Screen::HeroCardPanel);
        tour.tap("HeroCardPanel/bg_ok");
        tour.tap("ShopView/btn_bg");
        tour.shot(Screen::ShopView, "description");
        // The page name serves twice: "ki" taps tab_ki and also names the shot. It is a
        // std::string because "tab_" + page would not compile with two plain character pointers.
        for (const std::string page : {"ki", "gift", "prop"}) {
            tour.tap("tab_" + page);
            tour.shot(Screen::ShopView, page);
        }
        // Relies on the loop having ended on "prop", the page that is open when this item is
        // tapped.
        tour.tap("goods_204001/child_2");
        tour.shot(Screen::BatchBuy);
    });

const TourStop kOffers("Offers",
    {Screen::FastBuyCoin, Screen::BuyHeroCoin, Screen::UnEnoughBook, Screen::UnEnoughCoin, Screen::BuyProp,
        Screen::AddSpEpBox, Screen::VipPrize},
    [](Tour& tour) {
        // Pairs each screen with the data it is opened with; an empty pair of braces means that it
        // gets none. UnEnoughBook takes an item id, BuyProp a BatchData and VipPrize an unpacked
        // reward list.
        const std::pair<Screen, ViewData> popUps[] = {{Screen::FastBuyCoin, {}}, {Screen::BuyHeroCoin, {}},
            {Screen::UnEnoughBook, 201011}, {Screen::UnEnoughCoin, {}}, {Screen::BuyProp, BatchData{true, 15}},
            {Screen::AddSpEpBox, {}}, {Screen::VipPrize, IncomeManager::unpackIncome("coin#5000;sp#20;horn#2;dice#3")}};
        tour.enterAs();
        for (const auto& [screen, data] : popUps) {
            tour.popUp(screen, data);
            tour.shot(screen);
            // Takes the pop-up away before the next one opens, so that they do not pile up in the
            // shots.
            Global::viewManager->removePopUp(screen);
        }
    });

const TourStop kRecharge("Recharge", {Screen::Recharge, Screen::ChannelSelectBox, Screen::PayCardBox}, [](Tour& tour) {
    tour.enterAs("newcomer");
    tour.popUp(Screen::Recharge);
    tour.shot(Screen::Recharge, "first");
    // Turned off after the first shot and before an item is tapped, so that the tap leads to
    // ChannelSelectBox. The flag is global, not part of the tour.
    Config::isAppRecharge = false;
    tour.tap("RechargeItem/child_8");
    tour.shot(Screen::ChannelSelectBox);
    tour.tap("ChannelSelectBox/child_9");
    // Both fields are filled so that the shot shows the card box with text in it.
    tour.fill(tour.node("cardNumber"), "1234 5678");
    tour.fill(tour.node("cardPassword"), "secret");
    tour.shot(Screen::PayCardBox);
});

const TourStop kVip("Vip", {Screen::VipView, Screen::Recharge}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::VipView);
    tour.shot(Screen::VipView);
    // Reaches Recharge through the button on the VIP page, whereas kRecharge opens it directly.
    tour.tap("VipView/btn_go");
    tour.shot(Screen::Recharge);
});

const TourStop kBag("Bag", {Screen::BagView}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::BagView);
    // An item has to be selected first; the sell box further down is opened for it.
    tour.tap("prop_202001");
    tour.shot(Screen::BagView);
    tour.tap("BagView/child_7");
    tour.tap("sellBox/child_4");
    tour.shot(Screen::BagView, "sell");
});
} // namespace
} // namespace vaq::test
