// The shop, recruitment, recharge, VIP and the bag, played by touch against the local server.
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerPlayer.h"
#include "data/player/Player.h"
#include "display/Scroller.h"
#include "display/TextField.h"
#include "features/lobby/MenuBar.h"
#include "features/quickBuy/FightCountManager.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "features/shop/offers/UnEnoughBook.h"
#include "features/shop/recruit/HeroRecruitItem.h"
#include "platform/Files.h"
#include "server/Call.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "ui/guide/HardGuideManager.h"

#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>

namespace vaq::test {
namespace {
using server::Currency;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

class ShopJourney : public testing::Test, public GameDriver {
protected:
    /// A player of level 1 with exactly this money.
    void enterWith(int gold, int coins, const std::function<void(server::Call&)>& prepare = {})
    {
        enterAs("shopper", [&](server::Call& call) {
            server::Role role(call);
            role.pay(Currency::Cash, role.amount(Currency::Cash));
            role.pay(Currency::Coin, role.amount(Currency::Coin));
            role.give(Currency::Cash, gold);
            role.give(Currency::Coin, coins);
            vaq::call(prepare, call);
        });
        refreshPlayer();
    }

    void refreshPlayer()
    {
        ManagerPlayer::refreshPlayerData();
        settle();
    }

    void expectMoney(int64_t gold, int64_t coins)
    {
        settle();
        EXPECT_EQ(std::pair(int64_t{Global::player->cash}, int64_t{Global::player->coin}), std::pair(gold, coins));
        onServer([&](server::Call& call) {
            const server::Role role(call);
            EXPECT_EQ(std::pair(role.amount(Currency::Cash), role.amount(Currency::Coin)), std::pair(gold, coins));
        });
    }

    int held(int propId)
    {
        int count = 0;
        onServer([&](server::Call& call) { count = server::Bag(call).count(propId); });
        return count;
    }

    static std::string offerRow(int id, int freeStatus, int64_t waitMs)
    {
        return fmt::format(R"({{"id":{},"name":"x","pageIndex":6,)"
                           R"("buyType":2,"cash":20,"available":1,"sortId":1,"cdtime":600000,"remMilliSecs":{},)"
                           R"("heroToken":{{"id":{},"qualities":"3-4-5","remFreeCount":1,"dailyFreeCount":1,)"
                           R"("probability":5,"freeStatus":{}}}}})",
            id, waitMs, id, freeStatus);
    }

    /// A shop of one recruit offer, whose free recruit is that far off.
    static std::string recruitOffer(int freeStatus, int64_t waitMs)
    {
        return R"([{"msg":1501,"list":[]},{"msg":1510,"list":[)" + offerRow(1, freeStatus, waitMs) + "]}]";
    }

    /// At level 2, where the shop opens, with the shop's replies that `script` gives.
    void openShop(const std::function<void()>& script)
    {
        enterWith(0, 0, [](server::Call& call) { server::Role(call).addExp(server::Role(call).expToNextLevel()); });
        script();
        show(Screen::BagView);
        tap(MenuBar::market);
        waitForScreen(Screen::ShopView);
        settle();
    }

    std::string textAt(std::string_view path) { return node<TextField>(path)->text(); }
    int slotOf(const std::string& card) { return Ref<Node>(node(card)->parent()).as<HeroRecruitItem>()->index; }
    void closeRewards() { tap("GetView/child_5"); }
};

TEST_F(ShopJourney, RecruitsForFreeAndThenForGold)
{
    enterWith(300, 0, [](server::Call& call) { server::Role(call).addExp(server::Role(call).expToNextLevel()); });
    show(Screen::BagView);
    tap(MenuBar::market);
    waitForScreen(Screen::ShopView);
    swipe(node("child_12"), 0, -120);
    EXPECT_EQ(slotOf("child_11"), 2);
    advance(700);
    swipe(node("child_11"), 0, 120);
    advance(700);
    EXPECT_EQ(slotOf("child_12"), 2);

    tap("child_12/bg_employ");
    waitForScreen(Screen::ComposeAnimation);
    waitForScreen(Screen::HeroPanel);
    tap("HeroPanel/bg_ok");
    EXPECT_TRUE(ManagerHero::hasHero(600012));
    EXPECT_TRUE(textAt("child_12/txt_time").starts_with("47:59"));
    expectMoney(300, 0);

    // With every hero owned, the next recruit can only give cards.
    onServer([](server::Call& call) {
        for (const Value& hero : call.tables.rows("champion"))
            server::Heroes(call).add(hero["skinId"].toInt());
    });
    const int cardsBefore = Global::player->recruitCard;
    tap("child_12/bg_employ");
    waitForScreen(Screen::HeroCardPanel);
    const int cards = std::stoi(textAt("HeroCardPanel/txt_count"));
    tap("HeroCardPanel/bg_ok");
    confirm(getLang("functions.shop.recruit.HeroRecruitItem_0"));
    EXPECT_EQ(textAt("ShopView/txt_cash"), "20");
    refreshPlayer();
    EXPECT_EQ(Global::player->recruitCard, cardsBefore + cards);
    expectMoney(20, 0);

    tap("child_12/bg_employ");
    confirm(getLang("functions.shop.recruit.HeroRecruitItem_4"));
    tap("Recharge/child_5");
    EXPECT_EQ(sent("shop_heroToken_buy"), 2);

    skip(48 * 3'600'000);
    waitUntil([&] { return find("child_12/group_counts") != nullptr; }, "the next free recruit");
}

TEST_F(ShopJourney, AWaitUnderASecondEndsAtOnceAndOnce)
{
    constexpr int kWaiting = 1;
    constexpr int kFree = 0;
    openShop([&] { wire.reply("shop_getList", recruitOffer(kWaiting, 1500)); });
    const int opened = sent("shop_getList");
    EXPECT_TRUE(sees("00:00:01"));
    wire.reply("shop_getList", recruitOffer(kFree, 0));
    wire.replyOnce("shop_getList", recruitOffer(kWaiting, 500));
    advance(1000); // its end asks for the shop again, and 500 ms left ends at once
    EXPECT_EQ(sent("shop_getList"), opened + 1);
    advance(5000);
    EXPECT_EQ(sent("shop_getList"), opened + 2);
    EXPECT_FALSE(sees("00:00:01"));
}

TEST_F(ShopJourney, AWaitThatNeverPassesAsksAtMostOnceASecond)
{
    openShop([&] { wire.reply("shop_getList", recruitOffer(1, 500)); });
    const int opened = sent("shop_getList");
    constexpr int kSeconds = 10;
    advance(kSeconds * 1000);
    EXPECT_GE(sent("shop_getList") - opened, kSeconds - 1);
    EXPECT_LE(sent("shop_getList") - opened, kSeconds + 1);
}

// Each offer's end shows the shop again; were each show to ask, the askers would double with every reply.
TEST_F(ShopJourney, TwoWaitsThatNeverPassAskOnceForBoth)
{
    const std::string twoOffers =
        R"([{"msg":1501,"list":[]},{"msg":1510,"list":[)" + offerRow(1, 1, 500) + "," + offerRow(2, 1, 500) + "]}]";
    openShop([&] { wire.reply("shop_getList", twoOffers); });
    const int opened = sent("shop_getList");
    constexpr int kSeconds = 20; // about a million askers by then, were they to double
    advance(kSeconds * 1000);
    EXPECT_LE(sent("shop_getList") - opened, kSeconds + 1);
}

TEST_F(ShopJourney, TheGuideLeadsThroughTheFirstRecruit)
{
    enterWith(0, 0);
    HardGuideManager::unlockGuideStep(1001);
    show(Screen::ShopView);
    waitForScreen(Screen::HardGuideView);
    EXPECT_EQ(HardGuideManager::currentStepID(), 1003);
    tap("child_12/bg_employ");
    waitForScreen(Screen::HeroPanel);
    EXPECT_EQ(HardGuideManager::currentStepID(), 1004);
    tap("HeroPanel/bg_ok");
    EXPECT_EQ(HardGuideManager::currentStepID(), 1005);
}

TEST_F(ShopJourney, RevealsSeveralHeroesOneAfterTheOther)
{
    enterWith(0, 0);
    wire.replyOnce("shop_heroToken_buy", R"([{"msg":1509,"cardInc":9,"list":[{"champId":0},
        {"champId":600013,"cardInc":0},{"champId":699999,"cardInc":7}]}])");
    show(Screen::ShopView);
    tap("child_12/bg_employ");
    waitForScreen(Screen::HeroPanel);
    advance(4000);
    EXPECT_FALSE(isOn(Screen::HeroCardPanel));
    tap("HeroPanel/bg_ok");
    waitForScreen(Screen::HeroCardPanel);
    EXPECT_EQ(textAt("HeroCardPanel/txt_count"), "7");
    tap("HeroCardPanel/bg_ok");
    waitFor("X9");
}

TEST_F(ShopJourney, BuysCoinsThenABatchThenUsesAndSells)
{
    enterWith(100, 0, [](server::Call& call) { server::Bag(call).add(203002, 2); });
    show(Screen::ShopView);
    tap("tab_prop");
    tap("goods_200101/child_2");
    confirm(getLang("manager.QuickBuyManager_2"));
    tap("FastBuyCoin/item2");
    waitFor(getLang("functions.shop.tBuyCoin_0") + "27000");
    expectMoney(50, 27000);

    tap("goods_200101/child_2");
    tap("BatchBuy/item4");
    confirm(getLang("manager.QuickBuyManager_2"));
    tap("FastBuyCoin/btnCancel");
    tap("BatchBuy/item2");
    closeRewards();
    expectMoney(50, 17000);
    EXPECT_EQ(held(200101), 5);

    // The gift holds more pills and leaves the bag, so the rows after it move up.
    show(Screen::BagView);
    tap("prop_203002");
    tap("BagView/child_1/child_5");
    closeRewards();
    EXPECT_EQ(textAt("BagView/child_1/child_2"), "ถุงเหรียญ");
    tap("prop_203001");
    tap("BagView/child_1/child_5");
    closeRewards();
    EXPECT_EQ(textAt("BagView/child_1/child_2"), "");
    expectMoney(50, 24000);

    tap("prop_200101");
    tap("BagView/child_1/child_7");
    tap("sellBox/child_4");
    EXPECT_EQ(textAt("sellBox/child_15"), "2/7");
    tap("sellBox/child_11");
    confirm(getLang("functions.bagview.SellPropBox_3") + "400");
    EXPECT_TRUE(sees("X5"));
    expectMoney(50, 24400);

    tap("prop_203002");
    tap("BagView/child_1/child_7");
    tap("sellBox/child_4");
    tap("sellBox/child_11");
    confirm();
    EXPECT_FALSE(find("prop_203002"));
    EXPECT_FALSE(node("BagView/child_1/child_7")->parent()->touchable());
    expectMoney(50, 25400);
    refreshPlayer();
    expectMoney(50, 25400);
}

TEST_F(ShopJourney, TheBagsSelectionFollowsThePropWhenRowsMove)
{
    enterWith(0, 0, [](server::Call& call) { server::Bag(call).add(203001, 1); });
    show(Screen::BagView);
    tap("prop_203001"); // its pills come before it in the list
    tap("BagView/child_1/child_5");
    closeRewards();
    tap("BagView/child_1/child_5");
    closeRewards();
    EXPECT_THAT(lastArguments("prop_use"), ElementsAre("203001"));
    EXPECT_EQ(held(203001), 0);
}

TEST_F(ShopJourney, RefillPropsAndSoulStonesTellWhatTheyDid)
{
    enterAs();
    show(Screen::BagView);
    const auto use = [&](const std::string& name, int propId) {
        node<Scroller>("PropList")->setScrollY(1000);
        tap("prop_" + std::to_string(propId));
        EXPECT_EQ(textAt("BagView/child_1/child_2"), name);
        tap("BagView/child_1/child_5");
    };
    use("ไก่ย่าง", 204001);
    waitFor(getLang("manager.FightCountManager_12"));
    onServer([](server::Call& call) {
        server::Role role(call);
        role.pay(server::Meter::Stamina, role.amount(server::Meter::Stamina), 0);
    });
    use("ไก่ย่าง", 204001);
    confirm(getLang("manager.FightCountManager_9"));
    EXPECT_EQ(held(204001), 2);

    use("ศิลาเฟิ่งอู่", 205002);
    waitFor(getLang("functions.bagview.BagView_4"));
    use("ศิลาอวิ๋น", 205001);
    closeRewards();
    EXPECT_EQ(held(205001), 0);
    onServer([](server::Call& call) { EXPECT_TRUE(server::Heroes(call).find(600038)); });
}

TEST_F(ShopJourney, ARefillShortOfGoldLeadsToRechargeAndVipPrizes)
{
    enterWith(0, 0, [](server::Call& call) { server::Role(call).pay(server::Meter::Stamina, 20, 0); });
    FightCountManager::Instance().notEnoughSp();
    confirm(getLang("manager.FightCountManager_24") + "50");
    confirm(getLang("manager.QuickBuyManager_1"));
    waitFor(getLang("functions.vip.VipComponent_3"));
    tap("gold_1100/child_8");
    confirm("1230");
    expectMoney(1230, 50000);

    refreshPlayer();
    tap("Recharge/btn_go");
    waitForScreen(Screen::VipView);
    EXPECT_EQ(textAt("VipView/txt_level"), "VIP2");
    EXPECT_EQ(textAt("VipView/txt_progress"), "1100/1800");
    tap("VipItem/img_btn");
    closeRewards();
    expectMoney(1230, 55000);
    tap("VipView/btn_img");
    closeRewards();
    expectMoney(1230, 65000);
    EXPECT_FALSE(find("VipItem/img_btn"));

    bool isTold = false;
    const int staminaBefore = Global::player->sp;
    FightCountManager::Instance().notEnoughSp([&] { isTold = true; });
    confirm(getLang("manager.FightCountManager_24") + "50");
    confirm(getLang("manager.FightCountManager_9") + "3");
    EXPECT_TRUE(isTold);
    EXPECT_GT(Global::player->sp, staminaBefore);
    expectMoney(1180, 65000);
}

// A recharge that reaches a VIP level moves the bar of the pop-up where it was made at once, and the VIP screen that
// the bar leads to says the same as the prizes that it offers.
TEST_F(ShopJourney, ARechargeMovesTheVipBarOnShow)
{
    enterWith(0, 0);
    popUp(Screen::Recharge);
    EXPECT_EQ(textAt("Recharge/txt_progress"), "0/100");
    tap("gold_1100/child_8");
    confirm("1230");
    settle();
    EXPECT_EQ(textAt("Recharge/txt_level"), "VIP2");
    EXPECT_EQ(textAt("Recharge/txt_progress"), "1100/1800");
    tap("Recharge/btn_go");
    waitForScreen(Screen::VipView);
    EXPECT_EQ(textAt("VipView/txt_level"), "VIP2");
    EXPECT_EQ(textAt("VipView/txt_progress"), "1100/1800");
}

// Gold bought in the recharge pop-up shows on the screen beneath it as soon as the purchase is confirmed, with no
// other tab or show of that screen in between.
TEST_F(ShopJourney, GoldBoughtOverTheShopShowsThereOnceThePopUpCloses)
{
    openShop([] {});
    EXPECT_EQ(textAt("ShopView/txt_cash"), "0");
    tap("ShopView/btn_recharge");
    tap("gold_1100/child_8");
    confirm("1230");
    tap("Recharge/child_7");
    EXPECT_FALSE(isOn(Screen::Recharge));
    EXPECT_EQ(textAt("ShopView/txt_cash"), "1230");
    expectMoney(1230, 50000); // the first recharge's prize brings coins too
}

TEST_F(ShopJourney, GoldBoughtOverHomeShowsThereOnceThePopUpCloses)
{
    enterWith(0, 0);
    show(Screen::BagView);
    tap(MenuBar::home);
    waitUntil([&] { return find("HomeView/child_31") && textAt("HomeView/child_31") == "0"; }, "home's gold");
    popUp(Screen::Recharge);
    tap("gold_1100/child_8");
    confirm("1230");
    tap("Recharge/child_7");
    EXPECT_EQ(textAt("HomeView/child_31"), "1230");
    EXPECT_EQ(textAt("HomeView/child_32"), "50000"); // the first recharge's prize
    expectMoney(1230, 50000);
}

// A disk without room for the test store's record of a purchase (a folder stands where it is written): the purchase
// is not made, the player is told, and no gold arrives; with room again, the same tap buys it.
TEST_F(ShopJourney, APurchaseThatCannotBeRecordedIsNotMadeAndSaysSo)
{
    enterWith(0, 0);
    const std::string inTheWay = fmt::format("{}/storage/desktop-services.json.{}.new", folder(), ::getpid());
    std::filesystem::create_directories(inTheWay);
    popUp(Screen::Recharge);
    tap("gold_1100/child_8");
    confirm(getLang("bridges.GooglePlayManager_1"));
    expectMoney(0, 0);
    EXPECT_EQ(sent("google_billin_pay"), 0);

    std::filesystem::remove(inTheWay);
    tap("gold_1100/child_8");
    confirm("1230");
    expectMoney(1230, 50000); // with the first recharge's prize
}

TEST_F(ShopJourney, APurchaseWhoseReplyIsLostIsChargedOnce)
{
    enterWith(100, 0);
    show(Screen::ShopView, "tab_gift");
    tap("goods_111/child_2");
    waitFor(getLang("functions.shop.e.PropItem_6"));
    tap("Alert/child_2");

    wire.loseReplyOnce("shop_buySpecific");
    tap("goods_101/child_2");
    waitForScreen(Screen::RetryPanel);
    tap("RetryPanel/child_1");
    closeRewards();
    EXPECT_EQ(sent("shop_buySpecific"), 2);
    expectMoney(70, 10000);
    EXPECT_FALSE(find("goods_101"));
}

// Killed after the server credited a purchase and before the store consumed it: the store hands it over again at the
// next start, as a receipt the device no longer waits for, and the server, which knows the order, gives no more.
TEST(ShopRestartJourney, APurchaseAnsweredButNotConsumedIsNotCreditedAgain)
{
    const ScratchFolder folder;
    const std::string store = folder.path() + "/storage/desktop-services.json";
    const std::string recorded = folder.path() + "/recorded.json"; // the store's file as it held the purchase
    const std::string goldFile = folder.path() + "/gold"; // the runs are processes of their own
    playRun({.folder = folder.path()}, [&](GameDriver& game) {
        game.enterAs("buyer");
        game.popUp(Screen::Recharge);
        const int64_t before = Global::player->cash;
        // The receipt reaches the server only after the store recorded the purchase, and the store consumes it only
        // after the server's reply: the file as the server's turn finds it is the one that a kill then would leave.
        game.wire.received.connect([&](const ScriptedServer::Request& request) {
            if (request.method != "google_billin_pay" || std::filesystem::exists(recorded))
                return;
            Files::settleReplacements();
            Files::replace(recorded, Files::readPath(store).value_or(""));
        });
        game.tap("gold_1100/child_8");
        game.confirm("1230");
        game.settle();
        EXPECT_EQ(Global::player->cash, before + 1230); // with the first recharge's prize
        Files::replace(goldFile, std::to_string(Global::player->cash));
    });
    ASSERT_THAT(Files::readPath(recorded), Optional(HasSubstr("owned.gold_1100")));
    ASSERT_THAT(Files::readPath(store), Optional(Not(HasSubstr("owned.gold_1100"))));
    std::filesystem::rename(recorded, store);
    for (const int handedOver : {1, 0}) {
        playRun({.folder = folder.path()}, [&](GameDriver& game) {
            game.enterAs("buyer");
            game.settle();
            EXPECT_EQ(game.sent("google_billin_pay"), handedOver);
            EXPECT_EQ(std::to_string(Global::player->cash), Files::readPath(goldFile));
        });
    }
}

TEST_F(ShopJourney, AppStoreModeHidesWhatIsAboutVip)
{
    enterWith(0, 0);
    Global::isAppStore = true;
    show(Screen::ShopView, "tab_prop");
    EXPECT_TRUE(find("goods_200101"));
    EXPECT_FALSE(find("goods_200102"));
    tap("tab_gift");
    tap("btn_recharge");
    waitFor("หีบอาวุธ");
    EXPECT_TRUE(find("goods_101"));
    EXPECT_FALSE(sees("VIP"));
}

TEST_F(ShopJourney, AMissingBookLeadsToRobbingOrFromLevelTwoToTheShop)
{
    enterWith(0, 0);
    int robbed = 0;
    UnEnoughBook::robRequested.clear();
    UnEnoughBook::robRequested.connect([&](int bookId) { robbed = bookId; });
    QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_BOOK, 201011);
    tap("btn_shop");
    waitFor(getLang("functions.shop.UnEnoughBook_0"));
    tap("btn_rob");
    EXPECT_EQ(robbed, 201011);

    Global::player->level = 2;
    QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_BOOK, 201011);
    tap("btn_shop");
    waitUntil([&] { return find("goods_201011") != nullptr; }, "the prop page");
}
} // namespace
} // namespace vaq::test
