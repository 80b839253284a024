// The hall's pages of tiers, chains, sales and prizes, played by touch against the local server.
#include "data/manager/ManagerPlayer.h"
#include "data/player/Player.h"
#include "display/TextField.h"
#include "features/activity/ActDamoPoint.h"
#include "features/activity/ActFirstRecharge.h"
#include "features/activity/ActRebate.h"
#include "features/activity/ActSecondKill.h"
#include "features/activity/ActTaskList.h"
#include "features/activity/ActTreasure.h"
#include "features/activity/ActivityHead.h"
#include "features/activity/ActivityView.h"
#include "features/activity/SingleView.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "ui/widgets/Progress.h"

namespace vaq::test {
namespace {
using server::Currency;

// One hour in milliseconds, the unit that skip and advance take throughout: skip(36 * kHour) moves
// the clock by 129,600,000 ms, a day and a half.
constexpr int64_t kHour = 3'600'000;

// Every test enters the game as a player of its own choosing and then drives the screens by taps.
// State is read from three places: the node tree, the client's player data, and the local server.
// A test that needs a state the server would not readily give scripts the reply through wire.
class EventPagesJourney : public testing::Test, public GameDriver {
protected:
    Ref<ActivityView> hall() { return ActivityView::instance(); }

    // From any other screen the menu button leads into the hall first; inside it, a tap on the
    // strip is enough, so a test can call this repeatedly for different pages. The ASSERT leaves
    // only this helper when it fails, not the calling test, which carries on with its next line.
    void openPage(const std::string& page)
    {
        if (!isOn(Screen::ActivityView)) {
            tap("MenuBar/img_22");
            waitForScreen(Screen::ActivityView);
            settle();
        }
        tap("strip/icon_" + page);
        settle();
        ASSERT_EQ(hall()->shownPage(), page);
    }

    // The caller has to name the class that belongs to the page's name, as nothing at compile time
    // ties the two together.
    template <class Page>
    Ref<Page> pageOf(const std::string& page)
    {
        return hall()->pageOf(page).as<Page>();
    }

    // Settles before reading, so that a reply still under way can change the tag first.
    bool tagShown(const std::string& page)
    {
        settle();
        return hall()->head()->tagOf(page)->visible();
    }

    // Reads the balance from the server's own role, so a test can tell a real payment from a
    // change made only on the client. The amount is filled in by reference, which relies on
    // onServer having run the call by the time it returns.
    int64_t serverAmount(Currency currency)
    {
        settle();
        int64_t amount = 0;
        onServer([&](server::Call& call) { amount = server::Role(call).amount(currency); });
        return amount;
    }

    // Compares both currencies even when a test moves just one, so a charge taken from the wrong
    // purse also fails.
    void expectGoldAgrees()
    {
        EXPECT_EQ(Global::player->cash, serverAmount(Currency::Cash));
        EXPECT_EQ(Global::player->coin, serverAmount(Currency::Coin));
    }

    // Rewards appear in two forms: GetView is a screen, awaited with waitForScreen, while
    // DropAlertEx is a box looked up with find. Wait for the expected one before calling its
    // helper.
    void closeRewards() { tap("GetView/child_5"); }
    void closeDropBox() { tap("DropAlertEx/child_9"); }
};

TEST_F(EventPagesJourney, ARebateTierPaysOnceAndItsTagClears)
{
    enterAs("rebater", [](server::Call& call) {
        server::Role role(call);
        // What fills the tiers is the spending, not the gift. The 500 is given so that it can be
        // spent, and it reaches the first two of the four tiers.
        role.give(Currency::Cash, 500);
        role.pay(Currency::Cash, 500); // tiers 1 and 2
    });
    ManagerPlayer::refreshPlayerData();
    openPage(ActivityView::ACTIVITY_CASH_COST);
    EXPECT_TRUE(tagShown(ActivityView::ACTIVITY_CASH_COST));
    const auto page = pageOf<ActRebate>(ActivityView::ACTIVITY_CASH_COST);
    const auto& rows = page->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0]->enable() && rows[1]->enable() && !rows[2]->enable());
    EXPECT_TRUE(sees("500"));

    // Taken before the claim, so the expected gain of 5000 does not depend on what the player
    // starts with.
    const int64_t coins = serverAmount(Currency::Coin);
    tap("page_8/btn_get_bright");
    waitUntil([&] { return static_cast<bool>(find("DropAlertEx")); }, "the rebate's reward box");
    EXPECT_TRUE(sees(getLang("functions.activity.e.hRebateItem_4")));
    closeDropBox();
    settle();
    // The row fetched before the claim is asked again, so the page has to update the rows it has
    // rather than put new ones in their place.
    EXPECT_TRUE(rows[0]->obtain());
    EXPECT_EQ(serverAmount(Currency::Coin), coins + 5000);
    EXPECT_EQ(Global::player->coin, coins + 5000);

    // The buttons of a taken tier and of an unreached one answer with a text of their own and send
    // nothing, which is why the count of claims below is still 1.
    tap("page_8/btn_gotten");
    EXPECT_TRUE(sees(getLang("functions.activity.e.hRebateItem_2")));
    tap("page_8/btn_get_dark");
    EXPECT_TRUE(sees(getLang("functions.activity.e.hRebateItem_3")));
    EXPECT_EQ(sent("activ_rebate_getPrize"), 1);

    // With the first tier taken, the same path now leads to the second tier's button.
    tap("page_8/btn_get_bright");
    waitUntil([&] { return static_cast<bool>(find("DropAlertEx")); }, "the second tier's reward box");
    closeDropBox();
    // The tag goes out once both reached tiers are taken; tiers 3 and 4, still out of reach, do
    // not keep it lit.
    EXPECT_FALSE(tagShown(ActivityView::ACTIVITY_CASH_COST));
}

// The counting days of the run end a day and a half after the clock's start; the last day only pays.
TEST_F(EventPagesJourney, TheRebateEndsWhileOnShowAndStaysEndedAfterwards)
{
    enterAs();
    openPage(ActivityView::ACTIVITY_CASH_COST);
    const auto page = pageOf<ActRebate>(ActivityView::ACTIVITY_CASH_COST);
    EXPECT_FALSE(page->isEnded());
    // The leap lands on the end of the counting days, and the 1500 ms after it give the open page
    // time to notice by its own countdown. No new reply is needed for that.
    skip(36 * kHour);
    advance(1500);
    EXPECT_TRUE(page->isEnded());
    EXPECT_EQ(node<TextField>("page_8/txt_end")->text(), getLang("functions.activity.ActhRebate_0"));
    // Back in the hall, the page asks again and hears that no time is left.
    tap("MenuBar/img_1");
    tap("MenuBar/img_22");
    waitForScreen(Screen::ActivityView);
    settle();
    // One request came from the first opening and one from the return. The text differs as well:
    // ActhRebate_0 when the time ran out on show, ActhRebate_1 when the reply itself says that
    // nothing is left.
    EXPECT_EQ(sent("activ_rebate_getInfo"), 2);
    EXPECT_TRUE(page->isEnded());
    EXPECT_EQ(node<TextField>("page_8/txt_end")->text(), getLang("functions.activity.ActhRebate_1"));
}

TEST_F(EventPagesJourney, EnlightenmentEndsWhileOnShowAndRefusesItsCells)
{
    enterAs();
    openPage(ActivityView::ACTIVITY_DAMO_POINT);
    advance(2500);
    skip(36 * kHour);
    advance(1500);
    EXPECT_TRUE(pageOf<ActDamoPoint>(ActivityView::ACTIVITY_DAMO_POINT)->status().isActivEnd());
    EXPECT_TRUE(node("page_16/child_14")->visible());
    // While the event runs, this same cell brings up the heroes to choose from, as
    // EnlightenmentPicksAHeroAndASkillAndTries shows. After the end it must give only the message.
    tap("page_16/child_6/GridHeroProfile");
    EXPECT_TRUE(sees(getLang("functions.activity.ActDamoPoint_10")));
    EXPECT_FALSE(find("page_16/WishHeroItemRender"));
}

TEST_F(EventPagesJourney, ARefusedClaimShowsNoRewardBox)
{
    // The recharge makes the first tier claimable on the server, so the refusal comes purely from
    // the scripted reply and the second claim can succeed.
    enterAs("rebater", [](server::Call& call) { server::Role(call).recharge(100); });
    openPage(ActivityView::ACTIVITY_RECHARGE_REBATE);
    // Scripted for a single request: the next claim goes through to the local server again.
    wire.replyOnce("activ_recharge_getPrize", R"([{"msg":-3}])");
    tap("page_13/btn_get_bright");
    settle();
    EXPECT_FALSE(find("DropAlertEx"));
    confirm(getLang("message.ErrorListener_0"));
    // The second request follows the refusal: the page asks for its state anew instead of trusting
    // what it showed.
    EXPECT_EQ(sent("activ_recharge_getInfo"), 2);
    // The real claim still pays.
    tap("page_13/btn_get_bright");
    waitUntil([&] { return static_cast<bool>(find("DropAlertEx")); }, "the reward box");
    closeDropBox();
    EXPECT_TRUE(pageOf<ActRebate>(ActivityView::ACTIVITY_RECHARGE_REBATE)->rows()[0]->obtain());
}

TEST_F(EventPagesJourney, AFastCompletionTakesItsGoldOnceAndTheChainMovesOn)
{
    enterAs();
    openPage(ActivityView::ACTIVITY_TASKLIST);
    EXPECT_TRUE(sees("ก้าวแรกสู่ยุทธภพ"));
    // Read before the tap, because the price of 20 is checked against the difference.
    const int64_t gold = Global::player->cash;
    tap("page_17/btn_fast");
    confirm("20");
    waitForScreen(Screen::GetView);
    closeRewards();
    settle();
    EXPECT_EQ(Global::player->cash, gold - 20);
    expectGoldAgrees();
    EXPECT_TRUE(sees("ฝึกปรือฝีมือ"));
    // Asked once on opening and once after the completion, and it is the second answer that brings
    // the next task.
    EXPECT_EQ(sent("task_getInfo"), 2);

    // The second chain shows its own fixed texts.
    openPage(ActivityView::ACTIVITY_TASKLIST1);
    EXPECT_TRUE(sees("ตามรอยอาจารย์"));
    tap("page_20/btn_stage");
    settle();
    // Either refusal text will do. Both are written out here instead of being looked up with
    // getLang, since this chain shows fixed texts.
    EXPECT_TRUE(sees("未满足领取奖励条件") || sees("任务未完成"));
}

TEST_F(EventPagesJourney, AHandInNeedsItsItemsAndThenTheRewardIsTaken)
{
    enterAs(kVeteran, [](server::Call& call) {
        server::Bag bag(call);
        // Takes however many the veteran holds, so the bag starts with none of this item and the
        // count of 2 seen later can come only from the task rewards.
        bag.take(200101, bag.count(200101), server::kNotAllowed);
    });
    openPage(ActivityView::ACTIVITY_TASKLIST);
    // Two tasks done for gold bring the hand-in task.
    for (int task = 0; task < 2; ++task) {
        // Each round must close its rewards and settle before the next, because the same button
        // then serves the following task.
        tap("page_17/btn_fast");
        confirm();
        waitForScreen(Screen::GetView);
        closeRewards();
        settle();
    }
    EXPECT_TRUE(sees("ส่งยาให้ท่านหมอ"));
    EXPECT_TRUE(sees("มีอยู่ 2 ชิ้น")); // the second task's reward gave none; the first gave two
    // Two pieces are too few, so the tap ends in a message on the client and no hand-in is sent.
    tap("page_17/btn_handIn");
    EXPECT_TRUE(sees(getLang("functions.activity.ActkList_16")));
    EXPECT_EQ(sent("task_commitProp"), 0);
}

TEST_F(EventPagesJourney, TheChainsMarkersStandAtTheEndsOfTheirStages)
{
    enterAs();
    std::string configs;
    // Builds five stages: 1 and 2 have state 2, the rest state 0. Stages 2 and 5 carry a stage
    // prize, and only stage 2's is marked as received. For i = 2 that gives "state":2, a filled
    // "progressShowIncome" and "receivedProgressPrize":1.
    for (int i = 1; i <= 5; ++i) {
        const bool hasPrize = i == 2 || i == 5;
        configs += std::string(i > 1 ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"name":"t)" + std::to_string(i)
            + R"(","type":1,"progress":0,"needCount":3,"state":)" + (i < 3 ? "2" : "0")
            + R"(,"fastCompleteNeedCash":9,"showIncome":"obj#200101#1;obj#200102#1;obj#200103#1;obj#200111#1;obj#200112#1","progressShowIncome":")"
            + (hasPrize ? "obj#203004#1" : "") + R"(","receivedProgressPrize":)" + (i == 2 ? "1" : "0") + "}";
    }
    wire.reply("task_getInfo",
        R"([{"msg":10,"time":90061000,"nowTask":{"taskId":3,"propNum":-1,"state":0},"configs":[)" + configs + "]}]");
    openPage(ActivityView::ACTIVITY_TASKLIST);
    // 90,061,000 ms is 86,400,000 + 3,600,000 + 60,000 + 1,000, so one day followed by 01:01:01.
    EXPECT_EQ(node<TextField>("page_17/txt_time")->text(), "1" + getLang("utils.Parser_0") + "01:01:01");
    std::vector<double> places;
    for (const Ref<Node>& marker : pageOf<ActTaskList>(ActivityView::ACTIVITY_TASKLIST)->markers()->children())
        places.push_back(marker->x());
    // Must stop the test on a wrong count, as the next line indexes both places.
    ASSERT_EQ(places.size(), 2u);
    // Comparing the two places with each other keeps the bar's width out of the test: 5/5 divided
    // by 2/5 is 2.5.
    EXPECT_DOUBLE_EQ(places[1], places[0] * 5 / 2); // at 2/5 and 5/5 of the bar
    EXPECT_TRUE(sees("2 ขั้น"));
    EXPECT_TRUE(sees("5 ขั้น"));
    // The third of five in progress: five rewards given, three shown; the fast way offered.
    EXPECT_TRUE(node("page_17/fast")->visible());
    EXPECT_FALSE(node<Node>("page_17/bottom")->asSprite()->child("btn_take")->visible());
    // The stage prize of stage 2 is taken: the button asks for stage 5's.
    tap("page_17/btn_stage");
    settle();
    // The last argument is the stage's id, so it shows that the page skipped the received prize of
    // stage 2 and went on to 5.
    EXPECT_EQ(lastArguments("task_receiveProgress").back(), "5");
}

// A hand-in task's grey button is only a look: with the task no longer in progress it still hands in.
TEST_F(EventPagesJourney, AGreyHandInButtonStillTakesTaps)
{
    enterAs();
    // Makes a chain of one hand-in task that needs 5 pieces of item 200101. The state goes into
    // both the current task and its config so that the two agree; held may be -1 for a count that
    // is not known.
    const auto chain = [](int held, int state) {
        return R"([{"msg":10,"time":60000,"nowTask":{"taskId":1,"propNum":)" + std::to_string(held) + R"(,"state":)"
            + std::to_string(state) + R"(},"configs":[{"id":1,"name":"ส่งยา","type":9,"param":200101,"progress":0,)"
            + R"("needCount":5,"state":)" + std::to_string(state) + R"(,"showIncome":"","progressShowIncome":""}]}])";
    };
    wire.replyOnce("task_getInfo", chain(3, 0));
    openPage(ActivityView::ACTIVITY_TASKLIST);
    EXPECT_TRUE(sees("มีอยู่ 3 ชิ้น"));
    // 3 of 5 pieces with the task in progress: the client itself turns the tap away.
    tap("page_17/btn_handIn");
    EXPECT_TRUE(sees(getLang("functions.activity.ActkList_16")));
    EXPECT_EQ(sent("task_commitProp"), 0);

    // Shown again: the task is done, the count unknown; the text keeps the last count.
    wire.replyOnce("task_getInfo", chain(-1, 1));
    // Leaving the hall and coming back makes the page ask again, which uses up the second scripted
    // reply.
    tap("MenuBar/img_1");
    tap("MenuBar/img_22");
    waitForScreen(Screen::ActivityView);
    settle();
    EXPECT_TRUE(sees("มีอยู่ 3 ชิ้น"));
    tap("page_17/btn_handIn");
    settle();
    // The text still says 3, below the 5 needed, yet the tap is sent: the check on the count
    // applies only while the task is in progress.
    EXPECT_EQ(sent("task_commitProp"), 1);
}

TEST_F(EventPagesJourney, TheSaleOrdersItsOffersAndAnEmptyCellSaysSo)
{
    enterAs();
    // The offers arrive with sortId 3 before 1, so matching cells prove that the page sorts them.
    // Two offers also leave the third cell empty.
    wire.reply("activ_buy_getInfo",
        R"({"time":59999,"props":[{"sortId":3,"name":"c","coin":1,"number":1},{"sortId":1,"name":"a","cash":20,"number":1}]})");
    openPage(ActivityView::ACTIVITY_SECOND_KILL);
    const auto page = pageOf<ActSecondKill>(ActivityView::ACTIVITY_SECOND_KILL);
    EXPECT_EQ(page->cell(0)->offer()->sortId, 1);
    EXPECT_EQ(page->cell(1)->offer()->sortId, 3);
    EXPECT_EQ(page->cell(2)->offer(), nullptr);
    // 59,999 ms shows as 59 seconds: the remainder is cut off, not rounded up to a minute.
    EXPECT_TRUE(sees("00:00:59"));
    tap("page_7/item_3/img_second");
    EXPECT_TRUE(sees(getLang("functions.activity.e.SecondKillItem_20")));
    // A gold offer asks first, and cancelling sends nothing.
    tap("page_7/item_1/img_second");
    waitUntil([&] { return sees(getLang("functions.activity.e.SecondKillItem_12") + "20"); }, "the gold question");
    tap("Alert/child_2");
    settle();
    // Covers both taps, the one on the empty cell and the cancelled one.
    EXPECT_EQ(sent("activ_buy_use"), 0);
    // One millisecond more than the 59,999 given, so the sale is just over.
    skip(60'000);
    advance(1500);
    EXPECT_TRUE(page->isActExpire());
}

TEST_F(EventPagesJourney, TheFlashSaleSellsOnceAndEndsWhileOnShow)
{
    enterAs();
    openPage(ActivityView::ACTIVITY_SECOND_KILL);
    const auto page = pageOf<ActSecondKill>(ActivityView::ACTIVITY_SECOND_KILL);
    EXPECT_FALSE(page->isActExpire());
    const int64_t coins = Global::player->coin;
    // This offer costs coins, so unlike a gold offer it is bought without a question.
    tap("page_7/item_1/img_second");
    waitUntil([&] { return static_cast<bool>(find("DropAlertEx")); }, "the sale's reward box");
    EXPECT_TRUE(sees(getLang("functions.activity.e.SecondKillItem_7")));
    closeDropBox();
    settle();
    EXPECT_EQ(Global::player->coin, coins - 5000);
    expectGoldAgrees();
    EXPECT_EQ(page->cell(0)->offer()->buyed, 1);
    // The offer stays in its cell after the purchase, but with buyed at 1 a further tap gives a
    // message and the count of requests stays at 1.
    tap("page_7/item_1/img_second");
    EXPECT_TRUE(sees(getLang("functions.activity.e.SecondKillItem_19")));
    EXPECT_EQ(sent("activ_buy_use"), 1);

    // Ten hours later, at ten at night, the sale closes on the open page.
    skip(10 * kHour);
    advance(1500);
    settle();
    EXPECT_TRUE(page->isActExpire());
    EXPECT_TRUE(node("page_7/txt_expire")->visible());
}

TEST_F(EventPagesJourney, TheGoddessTakesOneOfferingAnHour)
{
    enterAs();
    openPage(ActivityView::ACTIVITY_GODDESS);
    EXPECT_TRUE(tagShown(ActivityView::ACTIVITY_GODDESS));
    tap("page_11/btn_offer");
    EXPECT_TRUE(sees(getLang("functions.activity.ActGoddessView_0")));
    // The tag clears as soon as the offering is made, without leaving the page.
    EXPECT_FALSE(tagShown(ActivityView::ACTIVITY_GODDESS));
    // No time has passed since the first offering, so this one meets the hourly limit and gets a
    // different text.
    tap("page_11/btn_offer");
    EXPECT_TRUE(sees(getLang("functions.activity.ActGoddessView_2")));
    EXPECT_FALSE(node<TextField>("page_11/txt_exp")->text().empty());
}

TEST_F(EventPagesJourney, TheGoddessPreviewsHerLevelsRowAndAnEmptyGoalShowsAnEmptyBar)
{
    enterAs();
    wire.replyOnce("activ_goddess_getInfo", R"([{"msg":2801,"level":2,"exp":150,"maxExp":200}])");
    openPage(ActivityView::ACTIVITY_GODDESS);
    // Level 2 previews its own row: the ki chest first.
    EXPECT_TRUE(sees("หีบลมปราณ"));
    EXPECT_EQ(node<TextField>("page_11/txt_exp")->text(), "150");
    // 150 of 200 is 0.75.
    EXPECT_DOUBLE_EQ(node<Progress>("page_11/Progress")->fraction(), 0.75);

    // A goal of 0 would mean dividing 5 by 0. The bar has to show empty instead, and level 9 must
    // not keep the preview of level 2.
    wire.replyOnce("activ_goddess_operate", R"([{"msg":2802,"level":9,"exp":5,"maxExp":0}])");
    tap("page_11/btn_offer");
    settle();
    EXPECT_DOUBLE_EQ(node<Progress>("page_11/Progress")->fraction(), 0);
    EXPECT_FALSE(sees("หีบลมปราณ"));
}

TEST_F(EventPagesJourney, AnEnlightenmentStatusWithoutTimeToResetAsksOnlyOnce)
{
    // With remSecs at 0 the reset is already due when the reply arrives. If the page asked again
    // each time it saw that, the same reply would keep it asking without end; five seconds on the
    // page would reveal it. The event itself still has an hour to run.
    enterAs();
    wire.reply("activ_darma_info",
        R"([{"msg":3501,"champId":0,"count":3,"totalCount":3},{"msg":2502,"remSecs":0,"activRemSecs":3600}])");
    openPage(ActivityView::ACTIVITY_DAMO_POINT);
    advance(5000);
    EXPECT_EQ(sent("activ_darma_info"), 1);
    EXPECT_TRUE(node("page_16/txt_time_activity")->visible());
}

TEST_F(EventPagesJourney, AnEnlightenmentStatusWithoutItsEndKeepsTheEventRunning)
{
    enterAs();
    // activRemSecs is left out altogether. A missing end must not be read as 0, which would close
    // the event at once.
    wire.reply("activ_darma_info", R"([{"msg":3501,"champId":0,"count":3,"totalCount":3},{"msg":2502,"remSecs":60}])");
    openPage(ActivityView::ACTIVITY_DAMO_POINT);
    advance(2000);
    const auto page = pageOf<ActDamoPoint>(ActivityView::ACTIVITY_DAMO_POINT);
    EXPECT_FALSE(page->status().isActivEnd());
    EXPECT_TRUE(node("page_16/txt_time_activity")->visible());
}

TEST_F(EventPagesJourney, TimesTooLargeForAWholeNumberWaitAsIfWithoutEnd)
{
    // 1e300 is valid JSON but far beyond any 64-bit integer, and converting such a double to one
    // is undefined in C++. Each page has to catch it before converting, and treat the time as one
    // that does not run out.
    const struct {
        const char* page;
        const char* method;
        const char* reply;
    } cases[] = {
        {ActivityView::ACTIVITY_TREASURE, "activ_kingTrove_info",
            R"([{"msg":3301,"shopItem":{"id":1,"name":"x","icon":"prop_chest_book.png","quality":4,"num":1,"cash":40},)"
            R"("count":5,"totalCount":5,"refreshNeed":5000,"canBuy":1,"remSecs":1e300,"activRemSecs":1e300}])"},
        {ActivityView::ACTIVITY_DAMO_POINT, "activ_darma_info",
            R"([{"msg":3501,"champId":0,"count":3,"totalCount":3},{"msg":2502,"remSecs":1e300,"activRemSecs":1e300}])"},
        {ActivityView::ACTIVITY_SECOND_KILL, "activ_buy_getInfo", R"({"time":1e300,"props":[]})"},
    };
    enterAs();
    // The cases share one session. Requests are counted by method, so pages opened earlier do not
    // disturb the count, and the method in the message tells which case failed.
    for (const auto& [page, method, reply] : cases) {
        wire.reply(method, reply);
        openPage(page);
        advance(5000);
        EXPECT_EQ(sent(method), 1) << method;
    }
}

TEST_F(EventPagesJourney, TheTreasureSellsItsOfferOnce)
{
    enterAs();
    openPage(ActivityView::ACTIVITY_TREASURE);
    const auto page = pageOf<ActTreasure>(ActivityView::ACTIVITY_TREASURE);
    ASSERT_FALSE(page->statusData().isGotten());
    tap("page_15/btn_buy");
    waitForScreen(Screen::GetView);
    closeRewards();
    settle();
    EXPECT_TRUE(page->statusData().isGotten());
    expectGoldAgrees();
    EXPECT_TRUE(node("page_15/txt_countOver")->visible());
    // The button still takes taps after the purchase; it answers with a text and sends no second
    // buy.
    tap("page_15/btn_buy");
    EXPECT_TRUE(sees(getLang("functions.activity.ActTrure_2")));
    EXPECT_EQ(sent("activ_kingTrove_buy"), 1);
}

TEST_F(EventPagesJourney, APaidRefreshTellsOnceAndAnEndedTroveHidesItsOffer)
{
    enterAs();
    openPage(ActivityView::ACTIVITY_TREASURE);
    const int64_t coins = Global::player->coin;
    tap("page_15/btn_refresh");
    EXPECT_TRUE(sees(getLang("functions.activity.ActTrure_0")));
    EXPECT_EQ(Global::player->coin, coins - 5000);
    expectGoldAgrees();
    // The refresh costs 5000 coins and one of the five tries.
    EXPECT_TRUE(sees("4/5"));

    // The trove still has 600 seconds to its renewal and canBuy is 1, but activRemSecs of 0
    // outweighs both. The reply is set before leaving the hall, so the request made on return
    // receives it.
    wire.reply("activ_kingTrove_info",
        R"([{"msg":3301,"shopItem":{"id":1,"name":"หีบ","icon":"prop_chest_book.png","quality":4,"num":1,"cash":40},)"
        R"("count":4,"totalCount":5,"refreshNeed":5000,"canBuy":1,"remSecs":600,"activRemSecs":0,"closeText":"ปิดแล้ว"}])");
    tap("MenuBar/img_1");
    tap("MenuBar/img_22");
    waitForScreen(Screen::ActivityView);
    settle();
    EXPECT_TRUE(pageOf<ActTreasure>(ActivityView::ACTIVITY_TREASURE)->statusData().isEnd());
    EXPECT_TRUE(sees("ปิดแล้ว"));
    EXPECT_FALSE(find("page_15/itemBox"));
    EXPECT_FALSE(find("page_15/timeBox"));
}

TEST_F(EventPagesJourney, AStateWithoutTimeToRenewalAsksOnlyOnce)
{
    enterAs();
    // The same rule as for enlightenment: a renewal due at once, with remSecs at 0, must not set
    // off request after request while the event has 3600 seconds left.
    wire.reply("activ_kingTrove_info",
        R"([{"msg":3301,"shopItem":{"id":1,"name":"หีบ","icon":"prop_chest_book.png","quality":4,"num":1,"cash":40},)"
        R"("count":5,"totalCount":5,"refreshNeed":5000,"canBuy":1,"remSecs":0,"activRemSecs":3600}])");
    openPage(ActivityView::ACTIVITY_TREASURE);
    advance(5000);
    EXPECT_EQ(sent("activ_kingTrove_info"), 1);
}

TEST_F(EventPagesJourney, APairPrizeIsTakenOnceItsPointsAreLit)
{
    enterAs("collector", [](server::Call& call) {
        // Owning these two heroes lights the points: the page then shows 10 of the 10 needed.
        server::Heroes heroes(call);
        heroes.add(600001);
        heroes.add(600000);
    });
    openPage(ActivityView::ACTIVITY_SINGLE);
    const auto page = pageOf<SingleView>(ActivityView::ACTIVITY_SINGLE);
    EXPECT_EQ(page->rows().size(), 9u);
    EXPECT_TRUE(sees("10/10"));
    tap("page_14/get_img");
    waitForScreen(Screen::GetView);
    closeRewards();
    settle();
    // Taking the prize does not use up the points. They stay at 10 while the goal moves on to 30,
    // so the next prize is out of reach again.
    EXPECT_TRUE(sees("10/30"));
    EXPECT_TRUE(sees(getLang("functions.activity.single.SingleView_0")));
    expectGoldAgrees();
}

TEST_F(EventPagesJourney, APairGoalOfNothingShowsAnEmptyBarAndAWrongListLeavesTheRows)
{
    enterAs();
    // The goal is 0 with 5 points held, so the text reads 5/0 while the bar must stay empty
    // instead of dividing by zero. cp holds a single list of flags although the page has nine
    // pairs.
    wire.reply("activ_christmas_getInfo",
        R"([{"msg":3601,"count":0,"exp":5,"state":2,"showIcon":"203004","time":1000,"cp":[[1,1,1]]}])");
    openPage(ActivityView::ACTIVITY_CHRISTMAS);
    EXPECT_DOUBLE_EQ(node<Progress>("page_18/Progress")->fraction(), 0);
    EXPECT_TRUE(sees("5/0"));
    EXPECT_TRUE(sees(getLang("functions.activity.single.SingleView_0")));
    // One flag list for nine pairs: every row keeps its look.
    for (const auto& row : pageOf<SingleView>(ActivityView::ACTIVITY_CHRISTMAS)->rows())
        EXPECT_FALSE(row->view()->child("light")->visible());
}

TEST_F(EventPagesJourney, TheRankingAndItsPrizesShowOnTheirTabs)
{
    enterAs();
    openPage(ActivityView::ACTIVITY_LEVEL_RANK);
    EXPECT_TRUE(sees("ดาบไร้ชื่อ"));
    tap("page_9/tab_prize");
    settle();
    EXPECT_TRUE(sees("อันดับที่ 4-10"));
    EXPECT_TRUE(sees("อันดับที่ 51+"));
    // The player's own rank is still on show while the prize tab is open.
    EXPECT_EQ(node<TextField>("page_9/txt_selfRank")->text(), "3");
}

TEST_F(EventPagesJourney, EnlightenmentPicksAHeroAndASkillAndTries)
{
    enterAs();
    openPage(ActivityView::ACTIVITY_DAMO_POINT);
    const auto page = pageOf<ActDamoPoint>(ActivityView::ACTIVITY_DAMO_POINT);
    tap("page_16/child_6/GridHeroProfile");
    settle();
    tap("page_16/WishHeroItemRender");
    settle();
    // Checks that a hero was picked, whichever the list offers first; the skill below is treated
    // the same way.
    EXPECT_GT(page->info().champId, 0);
    tap("page_16/child_4/GridSkill");
    settle();
    EXPECT_GT(page->info().skillId, 0);
    EXPECT_TRUE(sees("3/3"));
    tap("page_16/child_0");
    confirm();
    settle();
    // The try is paid for from the count, 3 down to 2, with one request.
    EXPECT_EQ(page->info().count, 2);
    EXPECT_EQ(sent("activ_darma_skillUp"), 1);

    // A swipe along the skills stays on the page; one over the time turns it.
    swipe(node("page_16/child_4/list"), -200, 0);
    settle();
    EXPECT_EQ(hall()->shownPage(), ActivityView::ACTIVITY_DAMO_POINT);
    swipe(node("page_16/child_2/child_3"), -200, 0);
    settle();
    EXPECT_NE(hall()->shownPage(), ActivityView::ACTIVITY_DAMO_POINT);
}

TEST_F(EventPagesJourney, InAppStoreModeTheFirstRechargeLeavesOutVip)
{
    enterAs("newcomer");
    // Set before the page opens, so that the prizes are laid out in this mode.
    Global::isAppStore = true;
    const std::string prizes = R"([{"msg":2203,"gotyet":0,"prizeshow":[)"
                               R"({"prizeName":"VIP1","prizeIcon":"vip.png","quality":5},)"
                               R"({"prizeName":"บัตร vip","prizeIcon":"vip.png","quality":4},)"
                               R"({"prizeName":"เหรียญ","prizeIcon":"coin.png","quality":3}]}])";
    // Both requests get the same answer, so the test does not depend on which of them the page
    // sends.
    for (const char* method : {"recharge_ios_getInfo", "recharge_getInfo"})
        wire.reply(method, prizes);
    openPage(ActivityView::ACTIVITY_FIRST_RECHARGE);
    const auto cells = pageOf<ActFirstRecharge>(ActivityView::ACTIVITY_FIRST_RECHARGE)->prizes()->children();
    ASSERT_EQ(cells.size(), 1u);
    // Two of the three names contain VIP, one in capitals and one in small letters, and both are
    // left out. The remaining prize stands at the first place, so the skipped ones leave no gap.
    EXPECT_EQ(cells[0]->position(), (Point{0, 0}));
    EXPECT_TRUE(sees("เหรียญ"));
}

TEST_F(EventPagesJourney, TheFirstRechargeListsItsPrizesUntilTheFirstRecharge)
{
    enterAs("newcomer");
    openPage(ActivityView::ACTIVITY_FIRST_RECHARGE);
    // All three prizes are listed here, as the app store mode is not switched on.
    EXPECT_EQ(pageOf<ActFirstRecharge>(ActivityView::ACTIVITY_FIRST_RECHARGE)->prizes()->numChildren(), 3);
    tap("page_2/btn_recharge");
    waitForScreen(Screen::Recharge);
}

} // namespace
} // namespace vaq::test
